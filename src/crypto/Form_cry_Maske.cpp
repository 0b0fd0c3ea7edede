#include "crypto/Form_cry_Maske.h"

#include "crypto/Cry_Modus.h"
#include "crypto/Cry_Text.h"
#include "crypto/Zeilentausch_anwenden.h"
#include "datastore/Fenster.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

TForm_cry_Maske* Form_cry_Maske = nullptr;

TForm_cry_Maske::TForm_cry_Maske(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_cry_Maske"));
    setWindowTitle(QStringLiteral("Ver-/Entschlüsselung"));
    Hintergrund_setzen(this, Farbe_Cry_Maske);
    setFixedSize(472, 615);

    Bt_Text_ver_ent_schluesseln = Knopf_neu(this, "Bt_Text_ver_ent_schluesseln", QString(), {16, 36, 360, 32});
    PN_Cry_Farbe = Baustein<QWidget>(this, "PN_Cry_Farbe", {384, 36, 16, 32});
    Lb_Cry_Modus_ZCode = Beschriftung_neu(this, "Lb_Cry_Modus_ZCode", QString(), {412, 36, 44, 32});

    RB_Cry_classic = Baustein<QRadioButton>(this, "RB_Cry_classic", {40, 360, 300, 22},
                                            QStringLiteral("GPG-Ver/Ent-schlüsselung  \"klassisch\""));
    RB_Cry_classic->setChecked(true);
    RB_Cry_paranoid = Baustein<QRadioButton>(this, "RB_Cry_paranoid", {40, 388, 300, 22},
                                             QStringLiteral("GPG-Ver/Ent-schlüsselung  \"paranoid\""));

    PN_Wahl_Verschluesselung = Baustein<QWidget>(this, "PN_Wahl_Verschluesselung", {64, 414, 260, 56});
    PN_Wahl_Verschluesselung->setEnabled(false);
    CB_Pin_zusaetzlich = Baustein<QCheckBox>(PN_Wahl_Verschluesselung, "CB_Pin_zusaetzlich", {8, 4, 240, 22},
                                             QStringLiteral("Pin zusätzlich eingeben"));
    CB_Pin_zusaetzlich->setChecked(true);
    CB_schluesseldatei = Baustein<QCheckBox>(PN_Wahl_Verschluesselung, "CB_schluesseldatei", {8, 30, 240, 22},
                                             QStringLiteral("Schlüsseldatei zusätzlich"));

    Pn_Farbe_paranoid = Baustein<QWidget>(this, "Pn_Farbe_paranoid", {16, 360, 16, 22});
    Pn_Farbe_paranoid2 = Baustein<QWidget>(this, "Pn_Farbe_paranoid2", {16, 388, 16, 22});
    Pn_Farbe_Paranoid3 = Baustein<QWidget>(this, "Pn_Farbe_Paranoid3", {16, 414, 16, 56});

    Timer_Session = new QTimer(this);
    Timer_Session->setObjectName(QStringLiteral("Timer_Session"));
    Timer_Session->setInterval(50);
    verbinden(Timer_Session, &QTimer::timeout, this, "Verschlüsselungsart zeigen",
            &TForm_cry_Maske::Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen);
    for (QWidget* w : {static_cast<QWidget*>(RB_Cry_classic), static_cast<QWidget*>(RB_Cry_paranoid),
                       static_cast<QWidget*>(CB_Pin_zusaetzlich), static_cast<QWidget*>(CB_schluesseldatei)})
        w->installEventFilter(this);

    Timer_swap = new QTimer(this);
    Timer_swap->setObjectName(QStringLiteral("Timer_swap"));
    Timer_swap->setInterval(3000);
    verbinden(Timer_swap, &QTimer::timeout, this, "Zeilentausch-Anzeige", &TForm_cry_Maske::Timer_swapTimer);
    Nach_Zeilentausch = [this] { Timer_swap->start(); };
}

TForm_cry_Maske::~TForm_cry_Maske()
{
    Nach_Zeilentausch = nullptr;
}

bool TForm_cry_Maske::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease)
        Timer_Session->start();
    return QWidget::eventFilter(o, e);
}

void TForm_cry_Maske::Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen()
{
    const bool classic = RB_Cry_classic->isChecked();
    PN_Wahl_Verschluesselung->setEnabled(!classic);
    Cry_Modus_aktuell =
        Cry_Modus_aus_Steuerung({classic, CB_Pin_zusaetzlich->isChecked(), CB_schluesseldatei->isChecked()});
    Lb_Cry_Modus_ZCode->setText(Cry_Modus_aktuell);
    Timer_Session->stop();
}

void TForm_cry_Maske::Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(const QString& code)
{
    const Modus_Steuerung s = Steuerung_aus_Cry_Modus(code);
    RB_Cry_classic->setChecked(s.classic);
    RB_Cry_paranoid->setChecked(!s.classic);
    CB_Pin_zusaetzlich->setChecked(s.pin);
    CB_schluesseldatei->setChecked(s.schluesseldatei);
    PN_Wahl_Verschluesselung->setEnabled(!s.classic);

    if (Cry_Richtung == 1) {
        Bt_Text_ver_ent_schluesseln->setText(QStringLiteral("aktuell aufgerufenen Text ENTschlüsseln [F8]"));
        Hintergrund_setzen(PN_Cry_Farbe, Farbe_Hellgruen);
    } else {
        Bt_Text_ver_ent_schluesseln->setText(QStringLiteral("aktuell aufgerufenen Text VERschlüsseln [F8]"));
        Hintergrund_setzen(PN_Cry_Farbe, Farbe_Rot);
    }
    const quint32 streifen = RB_Cry_classic->isChecked() ? Farbe_Hellgruen : Farbe_Rot;
    for (QWidget* p : {Pn_Farbe_paranoid, Pn_Farbe_paranoid2, Pn_Farbe_Paranoid3})
        Hintergrund_setzen(p, streifen);

    Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
}

QString TForm_cry_Maske::Cry_Modus_aus_Memo_auslesen(const QString& body) const
{
    return Cry_Modus_aus_Text_auslesen(Cry_Richtung, body);
}

void TForm_cry_Maske::Timer_swapTimer()
{
    if (auto* p = Fenster_Objekt<QWidget>(Fenster_F_Text(), QStringLiteral("Pn__Bild_Link_oeffnen")))
        Hintergrund_setzen(p, Farbe_Bild_Link);
    Timer_swap->stop();
}
