// What the text window does to its neighbour windows: the list window's
// panels, labels and routines, and the windows it hides or closes.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The list window restores a keyword or category list its filter left empty.
void Listenfilter_pruefen();
// The list window's colour routine of the lists and text fields.
void Listenfarben_zuruecksetzen();
// The list window in front of the other windows.
void Listenfenster_heben();
// Hides the list window's demonstration notice.
void Demo_Hinweis_ausblenden();

// Colour of both save indicators (text window and list window).
void Speicheranzeigen_faerben(quint32 bbggrr);

// A component of another window: show (and raise) or hide.
void Komponente_zeigen(QWidget* w, bool zeigen);

// The warning line of the list window (kind 0 green, otherwise red).
void Warnzeile(const QString& text, int art);
// Hides the warning line while it still shows this text.
void Warnzeile_zuruecknehmen(const QString& text);

// Switches the call-statistics timer on unless it runs.
void Aufrufstatistik_einschalten();

// The rID of the text the worksheet holds in the open database ("" when none).
QString Arbeitsblatt_Text_ID();
