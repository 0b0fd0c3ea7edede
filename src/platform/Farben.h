// Colours written as $BBGGRR (so $0000FF is red), the palette of both
// programs, and setting a colour on a widget. Header-only, so Vardex shares it.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

inline QColor Farbe(quint32 bbggrr)
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}

// ---- The palette. Each value stands here once; code uses the names. ----

// Plain colours.
inline constexpr quint32 Farbe_Schwarz = 0x000000;
inline constexpr quint32 Farbe_Weiss = 0xFFFFFF;
inline constexpr quint32 Farbe_Rot = 0x0000FF;
inline constexpr quint32 Farbe_Hellgruen = 0x00FF00;
inline constexpr quint32 Farbe_Gruen = 0x008000;
inline constexpr quint32 Farbe_Blau = 0xFF0000;
inline constexpr quint32 Farbe_Gelb = 0x00FFFF;
inline constexpr quint32 Farbe_Tuerkis = 0xFFFF00;
inline constexpr quint32 Farbe_Blaugruen = 0x808000;
inline constexpr quint32 Farbe_Silber = 0xC0C0C0;
inline constexpr quint32 Farbe_Hellgelb = 0xBFFFFF;
inline constexpr quint32 Farbe_Blassgruen = 0xEFFEEF;
inline constexpr quint32 Farbe_Blassrosa = 0xF0F0FE;

// The two save indicators: stored, changed and not stored.
inline constexpr quint32 Farbe_Gespeichert = Farbe_Gruen;
inline constexpr quint32 Farbe_Geaendert = Farbe_Rot;

// List window.
inline constexpr quint32 Farbe_Listenfenster = 0xD3D3DA;
inline constexpr quint32 Farbe_Liste = 0xEBEBEB;
inline constexpr quint32 Farbe_Liste_Fokus = 0xDFFFDF;
inline constexpr quint32 Farbe_Liste_Fokus_Schrift = 0xAB0007;
inline constexpr quint32 Farbe_Gelbe_Liste = 0xCCFFFF;
inline constexpr quint32 Farbe_Suchfeld = 0xFFFFD7;
// A keyword or category list shown in full again after its filter found nothing.
inline constexpr quint32 Farbe_Liste_wieder_voll = 0xCEFFCE;
// A search edit that has the focus; a list reached from its filter edit by Space.
inline constexpr quint32 Farbe_Suchfeld_Fokus = Farbe_Blassrosa;
inline constexpr quint32 Farbe_Liste_von_Suchfeld = Farbe_Liste_wieder_voll;
// A list reached by its hot key.
inline constexpr quint32 Farbe_Liste_per_Taste = Farbe_Liste_wieder_voll;
inline constexpr quint32 Farbe_Liste_per_Taste_Schrift = Farbe_Blau;
// The three fields of the keyword logic: green (OR), blue (AND), red (NOT).
inline constexpr quint32 Farbe_Oder = 0xB6CEA4;
inline constexpr quint32 Farbe_Und = 0xE3C6C6;
inline constexpr quint32 Farbe_Nicht = 0xBDBDD7;
inline constexpr quint32 Farbe_Warnzeile = 0xCFF8F8;
inline constexpr quint32 Farbe_Demo_Hinweis = 0x8FFFFF;
inline constexpr quint32 Farbe_Bedienelemente = 0xACF1FB;
// A list given the focus from a menu item.
inline constexpr quint32 Farbe_Menue_Fokus = Farbe_Liste_wieder_voll;
inline constexpr quint32 Farbe_Menue_Fokus_Schrift = Farbe_Blau;
// The fold-out strips of the list window (yellow letters) and the panels they open.
inline constexpr quint32 Farbe_Klapp_Recall = 0x1E7E1E;
inline constexpr quint32 Farbe_Klapp_Gemerkt = Farbe_Blau;
inline constexpr quint32 Farbe_Klapp_Arbeitsblatt = 0x7D0B7D;
inline constexpr quint32 Farbe_Klapp_Schrift = Farbe_Gelb;
inline constexpr quint32 Farbe_Recall_Wahl = 0xAAE7AA;
inline constexpr quint32 Farbe_Recall_Wahl_Titel = Farbe_Gruen;
inline constexpr quint32 Farbe_Hilfe_gemerkt = 0xFBBFBF;
inline constexpr quint32 Farbe_Hilfe_gemerkt_Memo = 0xFFE1E1;
inline constexpr quint32 Farbe_About = 0xFBDEDE;
inline constexpr quint32 Farbe_About_Memo = 0xFFD2D2;
// The corner panels that open a list's popup.
inline constexpr quint32 Farbe_Popup_Ecke = 0x07B507;
// The sort buttons and their explanation panel.
inline constexpr quint32 Farbe_Sort_Alphabet = Farbe_Hellgruen;
inline constexpr quint32 Farbe_Sort_Alter = 0x14B0FC;
inline constexpr quint32 Farbe_Sort_Aenderung = 0xE19FFD;
inline constexpr quint32 Farbe_Sort_Recall = 0xFFD5D5;
inline constexpr quint32 Farbe_Sort_Wichtig = 0xFFFF80;
inline constexpr quint32 Farbe_Sort_Historie = 0x04B504;
inline constexpr quint32 Farbe_Sort_Gemerkt = 0xF55C66;
inline constexpr quint32 Farbe_Sort_Haeufigkeit = 0xA704A7;
inline constexpr quint32 Farbe_Sort_Haeufigkeit_Erklaerung = 0xFB97FB;
inline constexpr quint32 Farbe_Sort_Erklaerung = 0xFF5151;

// Text window.
inline constexpr quint32 Farbe_Bild_Link = 0xF2BAB4;
// The toolkit's colour of an active caption's gradient.
inline constexpr quint32 Farbe_Verlauf_aktiv = 0xEAD1B9;
inline constexpr quint32 Farbe_Hinweiszeile_Aufblitzen = 0xE3F3D4;
inline constexpr quint32 Farbe_Aufrufzahl = 0xEAE4E4;
inline constexpr quint32 Farbe_Titel_Schrift = 0x0F00A1;
inline constexpr quint32 Farbe_Textfelder = 0xFFFAF9;
// The recall notice window and its memo while no recall is due.
inline constexpr quint32 Farbe_Recall_Fenster = 0xBFEBBF;
inline constexpr quint32 Farbe_Recall_Liste = 0xE1F0E1;

// Associative search: the active element, the others, a list behind the
// active memo, the working indicators at rest.
inline constexpr quint32 Farbe_Assoz_aktiv = 0xFFA3A3;
inline constexpr quint32 Farbe_Assoz_inaktiv = 0xFFF7F7;
inline constexpr quint32 Farbe_Assoz_Liste_hinter_Memo = 0xFBDCDC;
inline constexpr quint32 Farbe_Assoz_Ruhe = 0xE1D3D3;

// Command box and its examples window.
inline constexpr quint32 Farbe_Shortcut = 0xFFF1F2;
inline constexpr quint32 Farbe_Shortcut_Feld = 0xFFE9EA;
inline constexpr quint32 Farbe_Shortcut_Liste = 0xCEFFCE;
inline constexpr quint32 Farbe_Shortcut_Beispiel = 0xFFD8D8;
inline constexpr quint32 Farbe_Shortcut_Beispiel_Memo = 0xFFE7E7;

// Start window.
inline constexpr quint32 Farbe_Arbeitsblatt = 0xDE9C9C;
inline constexpr quint32 Farbe_Startseite = 0xED9D9D;
inline constexpr quint32 Farbe_Startseite_Titel = 0x070799;
inline constexpr quint32 Farbe_Eingangstext = 0xFFDCDC;
inline constexpr quint32 Farbe_Zustimmung = 0xBFFEBA;
inline constexpr quint32 Farbe_Zustimmung_Text = 0xF2FFF4;
inline constexpr quint32 Farbe_Installationshinweis = 0xE1FFFF;
inline constexpr quint32 Farbe_Begruessung = 0x9CE6FF;

// Backup, paths and the tooltip switch.
inline constexpr quint32 Farbe_Datensicherung = 0xFC9E69;
inline constexpr quint32 Farbe_Datensicherung_Erklaerung = 0xF7CDB5;
inline constexpr quint32 Farbe_Datensicherung_Vormerkung = 0xF9E1D5;
inline constexpr quint32 Farbe_Pfade = 0xFEF5E0;
inline constexpr quint32 Farbe_Pfade_Ueberschrift = 0x930000;
inline constexpr quint32 Farbe_Pfade_Feld = 0xB7B7FF;
inline constexpr quint32 Farbe_Tooltips_an = 0x49F830;
inline constexpr quint32 Farbe_Tooltips_aus = 0x5353FF;

// Text analysis and import.
inline constexpr quint32 Farbe_Textanalyse = 0xEDE6DE;
inline constexpr quint32 Farbe_Import_laeuft = 0xCFCFFA;
inline constexpr quint32 Farbe_Import_fertig = 0xB5EEEE;
inline constexpr quint32 Farbe_Import_Panel = 0xEFDEDE;

// Crypto windows and the password dialog.
inline constexpr quint32 Farbe_Cry_Maske = 0xFFE7E8;
inline constexpr quint32 Farbe_Warnschrift = 0x00009F;
inline constexpr quint32 Farbe_HD_Saeubern = 0xFDF0F0;
inline constexpr quint32 Farbe_Import = Farbe_HD_Saeubern;
inline constexpr quint32 Farbe_Decry_Memo = 0xE1E1FF;
inline constexpr quint32 Farbe_PW_zwei_Felder = 0xC3F1F1;
inline constexpr quint32 Farbe_PW_ein_Feld = 0xA5EFCC;
inline constexpr quint32 Farbe_PIN_Feld = 0xB5FBFB;
inline constexpr quint32 Farbe_PIN_Ziffer = 0xBABAF3;

// Vardex.
inline constexpr quint32 Farbe_Vardex = 0xFFEFEF;
inline constexpr quint32 Farbe_Vardex_Zeichenfundus = 0xE3E3F6;
inline constexpr quint32 Farbe_Vardex_Iota = 0xFDDFDF;
inline constexpr quint32 Farbe_Vardex_Rahmen = 0xFFE3E3;
inline constexpr quint32 Farbe_Vardex_Zeichenwahl = 0xFED4D6;
inline constexpr quint32 Farbe_Vardex_Klassen = 0xFEE1E8;
inline constexpr quint32 Farbe_Vardex_Klasse = 0xFFD0CC;
inline constexpr quint32 Farbe_Vardex_Klasse_gewaehlt = 0xCCD3FF;

// ---- Colours of a widget through its palette (children inherit them). ----

inline void Farbrollen_setzen(QWidget* w, quint32 bbggrr, std::initializer_list<QPalette::ColorRole> rollen)
{
    QPalette p = w->palette();
    for (const QPalette::ColorRole rolle : rollen)
        p.setColor(rolle, Farbe(bbggrr));
    w->setPalette(p);
}

inline void Hintergrund_setzen(QWidget* w, quint32 bbggrr)
{
    Farbrollen_setzen(w, bbggrr, {QPalette::Window, QPalette::Base, QPalette::Button});
    w->setAutoFillBackground(true);
}

inline void Schriftfarbe_setzen(QWidget* w, quint32 bbggrr)
{
    Farbrollen_setzen(w, bbggrr, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}
