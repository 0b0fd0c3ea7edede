// The right-hand column of the list window: the keywords of the shown text with
// the button that loosens one and the notice of a text with only the default
// keyword, and under it the titles of the chosen keyword with their count.
#pragma once

#include <QObject>

class DatenGrid;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class FGrd_Zuordnung : public QObject {
public:
    // Builds the column on `klient`; `besitzer` owns it.
    FGrd_Zuordnung(QObject* besitzer, QWidget* klient);

    // The notice that the shown text has only the default keyword.
    void SW_fehlt_zeigen(bool zeigen);
    // The count of the titles of the chosen keyword.
    void Titelanzahl_zeigen(int n);

    QWidget* Pn_SW_Zuordnung;
    DatenGrid* DBGridSchlagok;
    QPushButton* BtSchlagwortVerknuepfungLoeschen;
    QPlainTextEdit* Mm_SW_fehlt;
    QWidget* Pn_weitere_Titel;
    QLabel* Lb_weitere_Titel;
    DatenGrid* DBGridTitelok;
};
