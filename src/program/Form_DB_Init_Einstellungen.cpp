// Control text sizes and the positions, sizes and limits of every window.
#include "program/Form_DB_Init_Einstellungen.h"

#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Dialoge.h"
#include "program/Fenstergrenzen.h"
#include "texts/F_Text.h"
#include "texts/Form_Alles_Loeschen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

Groessengrenzen Groessengrenzen_berechnen(int breite, int hoehe, bool ohne_begrenzung)
{
    // Zero stands for "no limit"; Flag_Constraints_einstellen turns it into Qt's largest widget
    // size.
    if (ohne_begrenzung)
        return {0, 0};
    // Seven eighths of the screen, height first as in the struct. A 1920 x 1080 screen gives 1080
    // - 135 = 945 high and 1920 - 240 = 1680 wide.
    return {hoehe - hoehe / 8, breite - breite / 8};
}

void Flag_Constraints_einstellen()
{
    const QScreen* schirm = QGuiApplication::primaryScreen();
    // Without a primary screen a size of 1920 x 1080 is assumed, so the limits stay usable.
    const QSize groesse = schirm ? schirm->size() : QSize(1920, 1080);
    const Groessengrenzen g = Groessengrenzen_berechnen(groesse.width(), groesse.height(), Ohne_Groessenbegrenzung);
    const struct {
        QWidget* fenster;
        int min_groesse;
    } fenster[] = {{F_Text, Text_Mindestgroesse}, {FGrd, Liste_Mindestgroesse}};
    for (const auto& f : fenster) {
        f.fenster->setMaximumSize(g.max_breite > 0 ? g.max_breite : QWIDGETSIZE_MAX,
                                  g.max_hoehe > 0 ? g.max_hoehe : QWIDGETSIZE_MAX);
        f.fenster->setMinimumSize(f.min_groesse, f.min_groesse);
    }
}

void Formular_Einstellungen_allg_initial()
{
    // The general limits come first, so a table step that sets limits for the same windows has the
    // last word.
    Flag_Constraints_einstellen();
    Fenstergrenzen_anwenden();
}

void Textgroessen_nn(int buttontexte, int texte)
{
    // Both bounds are inclusive: 8 to 18 and 5 to 12. One value outside rejects the pair, and
    // nothing below is applied.
    if (buttontexte < 8 || buttontexte > 18 || texte < 5 || texte > 12) {
        if (!Erster_Start)
            ShowMessage(QStringLiteral("Wertebereich nicht plausibel"));
        FGrd->Default_uebernehmen_Text_und_Buttongroessen();
        return;
    }
    FGrd->Standardgroessen_zeigen(Standardgroesse_Buttontexte, Standardgroesse_Texte);
    Textgroessen_anwenden(buttontexte, texte);
    Form_Alles_Loeschen->resize(493, 335);
}
