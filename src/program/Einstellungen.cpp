/*
 * Moves the program's settings between "RezA.ini" and the live windows, fonts and global values.
 * Reading parses the lines, fills bad ones from the basic values, applies the result and writes
 * the file again; without a file it applies first-start values and writes nothing. Writing takes a
 * snapshot of the live state, so a setting must be applied before the file is written or its old
 * value is stored. Ini_Liste holds the lines last read or built and is shared by both directions.
 */
#include "program/Einstellungen.h"

#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "platform/Dialoge.h"
#include "platform/Kodierung.h"
#include "program/Arbeitsblatt.h"
#include "program/Fenstergrenzen_Bildschirm.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Schriften.h"
#include "texts/F_Text.h"

#include <QFileInfo>

namespace {

// Bounds from the file or the defaults, kept inside the desktop.
void Fensterrechteck_setzen(QWidget* w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(Fensterrechteck_eingepasst(w, links, oben, breite, hoehe));
}

// The text and list windows side by side inside the desktop, the one given
// left staying left, each within its limits.
void Nebeneinander_setzen(const QRect& text, const QRect& liste)
{
    // Only the maximum widths are applied here; the minimum widths go to Fenster_nebeneinander as
    // separate arguments, since it may have to narrow the windows.
    const QRect t(text.topLeft(), QSize(std::min(text.width(), F_Text->maximumWidth()), text.height()));
    const QRect l(liste.topLeft(), QSize(std::min(liste.width(), FGrd->maximumWidth()), liste.height()));
    const int t_min = std::max(F_Text->minimumWidth(), Text_Mindestgroesse);
    const int l_min = std::max(FGrd->minimumWidth(), Liste_Mindestgroesse);
    // The area is looked up once, by the centre of the text window, so both windows are fitted
    // into the same one.
    const QRect bereich = Bildschirmbereich(t.center());
    const QMargins rahmen = Fensterrahmen(F_Text);
    Fensterpaar p;
    // Fenster_nebeneinander takes the left window first, so with the list on the left the
    // arguments are swapped and the result is swapped back. With the list at x 0 and the text at x
    // 500, andersherum.text holds the list's rectangle. Equal left edges count as text on the
    // left.
    if (l.left() < t.left()) {
        const Fensterpaar andersherum = Fenster_nebeneinander(l, t, l_min, t_min, bereich, rahmen);
        p = {andersherum.liste, andersherum.text};
    } else {
        p = Fenster_nebeneinander(t, l, t_min, l_min, bereich, rahmen);
    }
    Fensterrechteck_setzen(F_Text, p.text.x(), p.text.y(), p.text.width(), p.text.height());
    Fensterrechteck_setzen(FGrd, p.liste.x(), p.liste.y(), p.liste.width(), p.liste.height());
}

// Lines 0 to 22 (line 14 is not read).
void Anfang_anwenden(const Ini_Werte& w)
{
    Ini_Kennzahl_setzen(w.kennzahl);
    // The list window's size (lines 25, 26) is set with its place, so the
    // place is fitted to the desktop for the size it will have. Places that
    // fit stay as stored; places from a larger desktop, each fitted alone,
    // would push one window over the other, so the pair is then laid side by
    // side as at a first start.
    const QRect text = Fensterrechteck_eingepasst(F_Text, w.text_links, w.text_oben, w.text_breite, w.text_hoehe);
    const QRect liste = Fensterrechteck_eingepasst(FGrd, w.grd_links, w.grd_oben, w.grd_breite, w.grd_hoehe);
    // Fitting leaves a rectangle that fits unchanged, so equality with the stored numbers means
    // nothing had to move. If text_links 2500 was fitted to 1200, the test fails and both windows
    // are laid out anew, even when the list window fitted.
    const auto wie_gespeichert = [](const QRect& r, int links, int oben, int breite, int hoehe) {
        return r.x() == links && r.y() == oben && r.width() == breite && r.height() == hoehe;
    };
    if (wie_gespeichert(text, w.text_links, w.text_oben, w.text_breite, w.text_hoehe)
        && wie_gespeichert(liste, w.grd_links, w.grd_oben, w.grd_breite, w.grd_hoehe)) {
        F_Text->setGeometry(text);
        FGrd->setGeometry(liste);
    } else {
        Nebeneinander_setzen(text, liste);
    }
    Programmordner_aus_Einstellungen(w.programmordner);
    Arbeitsblatt->Startdatenbank_setzen(w.datenbank);
    // Only the value 1 switches tooltips on; any other number switches them off.
    Tooltips_setzen(w.tooltips_an == 1);
    Textschrift_setzen(Schrift_aus_Ini(w.textschrift));
    Listenschrift_setzen(Schrift_aus_Ini(w.listenschrift));
    Datum_letzte_Sicherung_setzen(QString::number(w.datum_letzte_sicherung));
    Letzte_Text_ID_setzen(QString::number(w.letzte_text_id));
    F_Text->Pin_setzen(w.pin);
    FGrd->Groessenfelder_setzen(w.button_groesse, w.texte_groesse);
    Arbeitsblatt->Letzten_Programmstart_setzen(w.letzter_start);
}

// A size text that is no number counts as out of range.
int Groesse_aus_Text(const QString& text)
{
    // Spaces around the number are accepted: " 12 " gives 12, while "12pt" and an empty text give
    // 0.
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    return ok ? wert : 0;
}

} // namespace

Ini_Werte Ini_Werte_sammeln(const QString& datenbank)
{
    Ini_Werte w;
    // geometry() leaves out the window frame, just as setGeometry does when the values are
    // applied, so a window does not creep by the frame's width from one start to the next.
    const QRect text = F_Text->geometry();
    const QRect grd = FGrd->geometry();
    w.text_oben = text.y();
    w.text_links = text.x();
    w.text_hoehe = text.height();
    w.text_breite = text.width();
    w.grd_oben = grd.y();
    w.grd_links = grd.x();
    w.grd_hoehe = grd.height();
    w.grd_breite = grd.width();
    w.programmordner = Programmordner;
    w.datenbank = datenbank;
    w.tooltips_an = Tooltips_an ? 1 : 0;
    w.textschrift = Schrift_als_Ini(Textschrift());
    w.listenschrift = Schrift_als_Ini(Listenschrift());
    // Date and text ID are kept as text in the program and as numbers in the file values; a text
    // that is no number is stored as 0.
    w.datum_letzte_sicherung = Datum_letzte_Sicherung.toInt();
    w.letzte_text_id = Letzte_Text_ID.toInt();
    w.pin = F_Text->Pin();
    const Neue_Groessen groessen = FGrd->Groessenfelder();
    w.button_groesse = groessen.button;
    w.texte_groesse = groessen.texte;
    w.letzter_start = Arbeitsblatt->Letzter_Programmstart();
    const Spalten_Einstellungen spalten = FGrd->Spalteneinstellungen();
    w.spaltenmodus = spalten.spaltenmodus;
    w.ohne_groessenbegrenzung = Ohne_Groessenbegrenzung ? 1 : 0;
    w.spaltenfarbe = spalten.spaltenfarbe;
    return w;
}

Ini_Werte Ini_Grundwerte()
{
    // Fields not set here keep the defaults of Ini_Werte itself; only values that depend on the
    // program folder or on constants from elsewhere are filled in.
    Ini_Werte w;
    w.programmordner = Programmordner;
    w.datenbank = Datei_Demo_DB;
    w.button_groesse = QString::number(Standardgroesse_Buttontexte);
    w.texte_groesse = QString::number(Standardgroesse_Texte);
    return w;
}

void Ini_Datei_schreiben(const QString& datenbank)
{
    // The list in memory is replaced before the write, so it holds the new lines even when writing
    // to disk fails.
    Ini_Liste_setzen(Ini_Zeilen_bauen(Ini_Werte_sammeln(datenbank)));
    const bool geschrieben = Ini_Zeilen_speichern(Datei_Ini, Ini_Liste);
    // One failure, one message: the start, say, writes the file twice.
    const bool melden = !geschrieben && !Ini_Schreibfehler_gemeldet;
    // The flag is set after melden was worked out from its old value and before the message opens.
    // The results fail, fail, success, fail therefore give a message at the first and the fourth
    // write, since a success resets the flag.
    Ini_Schreibfehler_gemeldet_setzen(!geschrieben);
    if (melden)
        ShowMessage("Die Sicherung von \"RezA.ini\" ist fehlgeschlagen.\n\n Pfad:  " + Datei_Ini
                    + "\n\nDies führt NICHT zu einem Datenverlust.\n\nDer Fehler könnte an den "
                      "Sicherheitseinstellungen\nvon \"Windows\" liegen: Virenscanner? Firewall?\n\nOft "
                      "\"verschwindet\" dieser Fehler ab dem 2. Programmaufruf.  ");
}

void Fensterpositionen_initialisieren()
{
    // A default Ini_Werte supplies the first-start rectangles, so they are kept in one place
    // together with the file's other defaults.
    const Ini_Werte v;
    Nebeneinander_setzen(QRect(v.text_links, v.text_oben, v.text_breite, v.text_hoehe),
                         QRect(v.grd_links, v.grd_oben, v.grd_breite, v.grd_hoehe));
}

int Ini_Datei_lesen()
{
    if (!QFileInfo::exists(Datei_Ini)) {
        QString ordner = Programmordner;
        QString datenbank = Datei_Demo_DB;
        if (QFileInfo::exists(Datei_Init_Linux)) {
            Ini_Liste_setzen(Ini_Text_zerlegen(Datei_als_UTF8_lesen(Datei_Init_Linux)));
            ordner = Ini_Liste.value(7);
            datenbank = Ini_Liste.value(8);
            // Ini_Liste served only as a buffer for the start file; emptied, it cannot be mistaken
            // for lines of "RezA.ini".
            Ini_Liste_setzen({});
        }
        Ini_Kennzahl_setzen(190101);
        Fensterpositionen_initialisieren();
        Tooltips_setzen(true);
        Programmordner_aus_Einstellungen(ordner);
        Arbeitsblatt->Startdatenbank_setzen(datenbank);
        Schriften_Standard_setzen();
        Datum_letzte_Sicherung_setzen(QStringLiteral("180101"));
        Letzte_Text_ID_setzen(QStringLiteral("0"));
        Schriften_uebertragen();
        return 0;
    }

    Ini_Liste_setzen(Ini_Text_zerlegen(Datei_als_UTF8_lesen(Datei_Ini)));
    // Lines that are missing or unreadable take their value from Ini_Grundwerte, so gelesen.werte
    // is complete even when errors are reported.
    const Ini_Leseergebnis gelesen = Ini_Zeilen_lesen(Ini_Liste, Ini_Grundwerte());
    if (!gelesen.ok())
        ShowMessage("Die Datei \"RezA.ini\" konnte nicht vollständig gelesen werden:\n\n" + gelesen.fehler.join('\n')
                    + "\n\n Pfad:  " + Datei_Ini
                    + "\n\nAlle lesbaren Einstellungen bleiben erhalten; nur die fehlerhaften Zeilen erhalten "
                      "Grundeinstellungen, und die Datei wird so neu geschrieben.\n\n\"Zettora\" verwendet die "
                      "Datenbank:\n"
                    + gelesen.werte.datenbank);
    const Ini_Werte& w = gelesen.werte;
    Anfang_anwenden(w);
    Textgroessen_nn(Groesse_aus_Text(w.button_groesse), Groesse_aus_Text(w.texte_groesse));
    // The stored places were already applied by Anfang_anwenden; here the first-start layout
    // overrides them.
    if (!w.fenster_gueltig) {
        ShowMessage(QStringLiteral("Die Fensterpositionen werden initialisiert..."));
        Fensterpositionen_initialisieren();
    }
    FGrd->Spalteneinstellungen_uebernehmen({w.spaltenmodus, w.spaltenfarbe});
    Ohne_Groessenbegrenzung_setzen(w.ohne_groessenbegrenzung != 0);
    // The writer collects the live state, so this comes after the column and size-limit settings;
    // earlier, their old values would go into the file. Repaired lines and fitted window places
    // are stored this way too. The database is passed explicitly because none may be open yet.
    Ini_Datei_schreiben(w.datenbank);
    Schriften_uebertragen();
    return 1;
}
