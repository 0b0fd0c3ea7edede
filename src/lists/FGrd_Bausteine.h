// Builders shared by the list window and its column classes: a one-column list and a sort button.
#pragma once

#include <QRect>
#include <QString>

class DatenGrid;
class QPushButton;
class QWidget;
struct Sortmarker;

// A list of one field, without head, with a popup on request.
DatenGrid* Listengrid_neu(QWidget* eltern, const char* name, const QString& feld, const QString& titel, QRect r);
// A sort button: a small panel with an "X" button inside it.
QPushButton* Sortpaar_neu(QWidget* eltern, const Sortmarker& s, QRect r);
