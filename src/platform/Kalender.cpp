/*
 * Builds a calendar above a row with two buttons and ends the dialog through accept or reject. The
 * chosen date stays in the calendar, where the caller reads it after exec.
 */
#include "platform/Kalender.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Kalender_Dialog::Kalender_Dialog(QWidget* parent) : QDialog(parent)
{
    auto* spalte = new QVBoxLayout(this);
    Blatt = new QCalendarWidget(this);
    // The object names let a lookup by name find the widgets.
    Blatt->setObjectName("Blatt");
    spalte->addWidget(Blatt);
    auto* knoepfe = new QHBoxLayout;
    Bt_Ok = new QPushButton(QStringLiteral("&Ok"), this);
    Bt_Ok->setObjectName("Bt_Ok");
    Bt_Abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    Bt_Abbrechen->setObjectName("Bt_Abbrechen");
    knoepfe->addWidget(Bt_Ok);
    knoepfe->addWidget(Bt_Abbrechen);
    spalte->addLayout(knoepfe);
    Bt_Ok->setDefault(true);
    // Plain connects: Qt's own dialog plumbing.
    connect(Bt_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(Bt_Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Activating a date (double click or Enter) counts as Ok.
    connect(Blatt, &QCalendarWidget::activated, this, &QDialog::accept);
}
