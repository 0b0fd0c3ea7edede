// A calendar dialog with "&Ok" and "Abbrechen": a window's own calendar
// component, run through the dialogs seam (Dialoge::Datum_waehlen).
#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

class Kalender_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Kalender_Dialog(QWidget* parent = nullptr);

    QCalendarWidget* Blatt;
    QPushButton *Bt_Ok, *Bt_Abbrechen;
};
