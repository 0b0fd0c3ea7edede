#include "platform/Qt_Dialoge.h"

#include "platform/Dialoge.h"
#include "platform/Kalender.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFont>
#include <QFontDialog>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The program's windows in the order they were last active, the latest first.
class Aktivierungen : public QObject {
public:
    std::vector<QPointer<QWidget>> reihe;

    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && objekt->isWidgetType()
            && static_cast<QWidget*>(objekt)->isWindow()) {
            auto* w = static_cast<QWidget*>(objekt);
            std::erase_if(reihe, [w](const QPointer<QWidget>& p) { return !p || p == w; });
            reihe.insert(reihe.begin(), w);
        }
        return false;
    }
};

Aktivierungen* aktivierungen = nullptr;

// The window a dialog belongs to and opens over: the active one, or, while
// none is active or the active one was just hidden (a dialog or mask that has
// closed), the last active one that is still shown.
QWidget* aktives_fenster()
{
    QWidget* aktiv = QApplication::activeWindow();
    if (aktiv && aktiv->isVisible())
        return aktiv;
    if (aktivierungen)
        for (const QPointer<QWidget>& w : aktivierungen->reihe)
            if (w && w->isVisible() && !w->isMinimized())
                return w;
    return nullptr;
}

// A dialog placed once keeps its place, so it is centred here over the
// window it opens for; without one, Qt centres it on the screen.
void ueber_fenster_zentrieren(QWidget* dialog, const QWidget* fenster)
{
    if (!fenster) {
        dialog->setAttribute(Qt::WA_Moved, false);
        return;
    }
    QRect r(QPoint(), dialog->size().expandedTo(dialog->minimumSizeHint()));
    r.moveCenter(fenster->frameGeometry().center());
    dialog->move(r.topLeft());
}

const QLocale& deutsch()
{
    static const QLocale d(QLocale::German, QLocale::Germany);
    return d;
}

// Qt's file model writes dates and sizes in the system's language; the
// chooser shows them in German.
class Deutsche_Dateiangaben : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        const auto* modell = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (modell && rolle == Qt::DisplayRole) {
            const QModelIndex quelle = mapToSource(index);
            if (index.column() == 3)
                return deutsch().toString(modell->lastModified(quelle), QLocale::ShortFormat);
            if (index.column() == 1 && !modell->isDir(quelle))
                return deutsch().formattedDataSize(modell->size(quelle));
        }
        return QIdentityProxyModel::data(index, rolle);
    }
};

// Qt's own chooser (the same on every desktop), in German; "" when cancelled.
QString Dateiwahl(const QString& titel, const QString& start, const QString& filter, QFileDialog::FileMode modus,
                  QFileDialog::AcceptMode art, QFileDialog::Options optionen = {})
{
    QFileDialog d(aktives_fenster(), titel, start, filter);
    d.setOptions(optionen | QFileDialog::DontUseNativeDialog);
    d.setLocale(deutsch());
    d.setProxyModel(new Deutsche_Dateiangaben(&d));
    d.setFileMode(modus);
    d.setAcceptMode(art);
    if (d.exec() != QDialog::Accepted)
        return QString();
    return d.selectedFiles().value(0);
}

class Qt_Dialoge final : public Dialoge {
public:
    void Meldung(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, aktives_fenster());
        box.exec();
    }

    void Fehler(const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Fehler"), text, QMessageBox::Ok, aktives_fenster());
        box.exec();
    }

    bool Sicherheitsabfrage(const QString& text) override
    {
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
        return Dateiwahl(titel, startordner, filter, QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    }

    QString Ordner_waehlen(const QString& titel, const QString& startordner) override
    {
        return Dateiwahl(titel, startordner, QString(), QFileDialog::Directory, QFileDialog::AcceptOpen,
                         QFileDialog::ShowDirsOnly);
    }

    QString Datei_speichern(const QString& titel, const QString& startordner, const QString& vorschlag,
                            const QString& filter) override
    {
        const QString start = vorschlag.isEmpty() ? startordner : startordner + vorschlag;
        // The program asks itself before it overwrites a file.
        return Dateiwahl(titel, start, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave,
                         QFileDialog::DontConfirmOverwrite);
    }

    std::optional<QFont> Schrift_waehlen(const QFont& start) override
    {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, start, aktives_fenster());
        if (!ok)
            return std::nullopt;
        return f;
    }

    std::optional<QDate> Datum_waehlen(Kalender_Dialog* kalender, const QDate& start) override
    {
        std::unique_ptr<Kalender_Dialog> eigener;
        if (!kalender) {
            eigener = std::make_unique<Kalender_Dialog>(aktives_fenster());
            eigener->setWindowTitle(QStringLiteral("Datum wählen"));
            kalender = eigener.get();
        } else {
            // A window's own calendar opens over the window being worked in.
            ueber_fenster_zentrieren(kalender, aktives_fenster());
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
    if (!aktivierungen && qApp) {
        aktivierungen = new Aktivierungen;
        aktivierungen->setParent(qApp);
        qApp->installEventFilter(aktivierungen);
    }
}
