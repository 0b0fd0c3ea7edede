#include "platform/Qt_Dialoge.h"

#include "platform/Arbeitsanzeige.h"
#include "platform/Dialoge.h"
#include "platform/Kalender.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// The window a dialog belongs to and opens over: the active one, or, while
// none is active (just after another dialog closed), the last one that was.
QWidget* aktives_fenster()
{
    static QPointer<QWidget> letztes;
    if (QWidget* aktiv = QApplication::activeWindow())
        letztes = aktiv;
    return letztes && letztes->isVisible() ? letztes.data() : nullptr;
}

class Qt_Dialoge final : public Dialoge {
public:
    void Meldung(const QString& text) override
    {
        Cursor_frei frei;
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, aktives_fenster());
        box.exec();
    }

    void Fehler(const QString& text) override
    {
        Cursor_frei frei;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, aktives_fenster());
        box.exec();
    }

    bool Sicherheitsabfrage(const QString& text) override
    {
        Cursor_frei frei;
        QMessageBox box(QMessageBox::Question, QStringLiteral("Sicherheitsabfrage"), text, QMessageBox::NoButton,
                        aktives_fenster());
        QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja;
    }

    QString Datei_oeffnen(const QString& titel, const QString& startordner, const QString& filter) override
    {
        Cursor_frei frei;
        return QFileDialog::getOpenFileName(aktives_fenster(), titel, startordner, filter);
    }

    QString Ordner_waehlen(const QString& titel, const QString& startordner) override
    {
        Cursor_frei frei;
        return QFileDialog::getExistingDirectory(aktives_fenster(), titel, startordner);
    }

    QString Datei_speichern(const QString& titel, const QString& startordner, const QString& vorschlag,
                            const QString& filter) override
    {
        Cursor_frei frei;
        const QString start = vorschlag.isEmpty() ? startordner : startordner + vorschlag;
        // The program asks itself before it overwrites a file.
        return QFileDialog::getSaveFileName(aktives_fenster(), titel, start, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }

    std::optional<QFont> Schrift_waehlen(const QFont& start) override
    {
        Cursor_frei frei;
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, aktives_fenster());
        if (!ok)
            return std::nullopt;
        return f;
    }

    std::optional<QDate> Datum_waehlen(Kalender_Dialog* kalender, const QDate& start) override
    {
        Cursor_frei frei;
        std::unique_ptr<Kalender_Dialog> eigener;
        if (!kalender) {
            eigener = std::make_unique<Kalender_Dialog>(aktives_fenster());
            eigener->setWindowTitle(QStringLiteral("Datum wählen"));
            kalender = eigener.get();
        }
        kalender->Blatt->setSelectedDate(start.isValid() ? start : QDate::currentDate());
        if (kalender->exec() != QDialog::Accepted)
            return std::nullopt;
        return kalender->Blatt->selectedDate();
    }
};

} // namespace

void Qt_Dialoge_einrichten()
{
    static Qt_Dialoge echte;
    Standard_Dialoge_setzen(&echte);
}
