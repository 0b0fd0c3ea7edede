// What a window shows badly: a visible component that sticks out of the
// component it lies in, a caption wider or taller than its control with the
// control's own font, a button whose centre another visible component of the
// window covers, and a read-only memo that cannot show its whole text.
// Header-only and Qt Widgets only, so the tests of both programs use it.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>
#include <QtMath>

namespace Fenster_Maengel_intern {

// Panels that appear on demand wait this far or farther outside their parent.
inline constexpr int Parkabstand = 500;

inline QString Name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The room the control gives its caption.
inline QRect Textraum(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const QStyle::SubElement teil = qobject_cast<const QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                        : qobject_cast<const QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                               : QStyle::SE_PushButtonContents;
        return b->style()->subElementRect(teil, &o, b);
    }
    auto* l = static_cast<const QLabel*>(w);
    const int rand = l->margin() + qMax(l->indent(), 0);
    return l->contentsRect().adjusted(rand, rand, -rand, -rand);
}

// The caption as drawn: mnemonics removed, rich text as its plain text.
inline QString Beschriftung_von(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        QString t = b->text();
        return t.replace(QLatin1String("&&"), QLatin1String("\x01")).remove('&').replace('\x01', '&');
    }
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l || !l->pixmap().isNull())
        return QString();
    if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText();
    }
    return l->text();
}

inline void Beschriftung_pruefen(const QWidget* w, const QString& ort, QStringList& maengel)
{
    const QString text = Beschriftung_von(w);
    if (text.trimmed().isEmpty())
        return;
    const QFontMetrics fm(w->font());
    const QRect raum = Textraum(w);
    const auto* l = qobject_cast<const QLabel*>(w);
    QSize noetig;
    if (l && l->wordWrap()) {
        noetig = fm.boundingRect(QRect(0, 0, raum.width(), 100000), Qt::TextWordWrap, text).size();
        noetig.setWidth(0);
    } else {
        const QStringList zeilen = text.split('\n');
        for (const QString& z : zeilen)
            noetig.setWidth(qMax(noetig.width(), fm.horizontalAdvance(z)));
        noetig.setHeight(fm.height() + (zeilen.size() - 1) * fm.lineSpacing());
    }
    if (noetig.width() > raum.width() || noetig.height() > raum.height())
        maengel << QStringLiteral("%1: \"%2\" braucht %3 x %4, hat %5 x %6")
                       .arg(ort, text.left(60))
                       .arg(noetig.width())
                       .arg(noetig.height())
                       .arg(raum.width())
                       .arg(raum.height());
}

// Qt's own parts: named "qt_...", or unnamed inside a control of Qt's.
inline bool Qt_Teil(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    if (!w->objectName().isEmpty())
        return false;
    const QWidget* p = w->parentWidget();
    return !(p->isWindow() || p->metaObject() == &QWidget::staticMetaObject
             || p->metaObject() == &QFrame::staticMetaObject);
}

inline void Pruefen(const QWidget* eltern, const QString& pfad, QStringList& maengel)
{
    const QRect innen = eltern->rect();
    for (const QObject* o : eltern->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        // Qt's own parts of a control (scroll bars, viewports, pages) place
        // themselves; what lies in them is checked.
        if (Qt_Teil(w)) {
            Pruefen(w, pfad, maengel);
            continue;
        }
        const QRect r = w->geometry();
        const QString ort = pfad + "/" + Name(w);
        // A panel moved far out of its parent is parked there until it is
        // needed: where it shows then is its opener's business, what it shows
        // is checked now.
        const bool geparkt = !r.intersects(innen.adjusted(-Parkabstand, -Parkabstand, Parkabstand, Parkabstand));
        if (!geparkt && !innen.contains(r))
            maengel << QStringLiteral("%1: (%2, %3, %4 x %5) ragt aus %6 x %7")
                           .arg(ort)
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(innen.width())
                           .arg(innen.height());
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w))
            Beschriftung_pruefen(w, ort, maengel);
        Pruefen(w, ort, maengel);
    }
}

// Shown as far as the window goes (the window itself need not be shown).
inline bool Sichtbar_in(const QWidget* w, const QWidget* fenster)
{
    for (; w && w != fenster; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return w == fenster;
}

// A button's or an edit's centre must be its own: no sibling, nor anything
// else of the window, lies over it there.
inline void Verdeckungen_pruefen(const QWidget* fenster, const QWidget* teil, QStringList& maengel)
{
    for (const QWidget* b : teil->findChildren<QWidget*>()) {
        if (!qobject_cast<const QAbstractButton*>(b) && !qobject_cast<const QLineEdit*>(b))
            continue;
        if (b->window() != fenster || !Sichtbar_in(b, fenster))
            continue;
        const QPoint mitte = b->mapTo(fenster, b->rect().center());
        // Parked far away, or sticking out of the window (reported above).
        if (!fenster->rect().contains(mitte))
            continue;
        const QWidget* oben = fenster->childAt(mitte);
        if (oben == b || (oben && b->isAncestorOf(oben)))
            continue;
        maengel << QStringLiteral("%1/%2: \"%3\" liegt unter %4")
                       .arg(Name(fenster), Name(b), Beschriftung_von(b).left(40),
                            oben ? Name(oben) : QStringLiteral("nichts"));
    }
}

// A read-only memo explains something: it is not empty, and its text fits
// without scrolling. Measured on a copy laid out at the memo's text width, as
// a memo that was hidden keeps a stale scroll range.
inline void Memos_pruefen(const QWidget* fenster, const QWidget* teil, const QStringList& ausgabefelder,
                          QStringList& maengel)
{
    for (const QAbstractScrollArea* m : teil->findChildren<QAbstractScrollArea*>()) {
        if (ausgabefelder.contains(m->objectName()))
            continue;
        const auto* p = qobject_cast<const QPlainTextEdit*>(m);
        const auto* t = qobject_cast<const QTextEdit*>(m);
        if (!(p && p->isReadOnly()) && !(t && t->isReadOnly()))
            continue;
        if (m->window() != fenster || !Sichtbar_in(m, fenster))
            continue;
        const QTextDocument* original = p ? p->document() : t->document();
        const QString text = original->toPlainText();
        const QString ort = Name(fenster) + "/" + Name(m);
        if (text.trimmed().isEmpty()) {
            maengel << ort + ": leer";
            continue;
        }
        const bool umbruch = p ? p->lineWrapMode() != QPlainTextEdit::NoWrap : t->lineWrapMode() != QTextEdit::NoWrap;
        QTextDocument d;
        d.setDefaultFont(m->font());
        d.setDocumentMargin(original->documentMargin());
        d.setPlainText(text);
        const QSize raum = m->viewport()->size();
        if (umbruch)
            d.setTextWidth(raum.width());
        if (d.size().height() > raum.height() || (!umbruch && d.idealWidth() > raum.width()))
            maengel << QStringLiteral("%1: \"%2\" braucht %3 x %4, hat %5 x %6")
                           .arg(ort, text.left(60))
                           .arg(qCeil(umbruch ? raum.width() : d.idealWidth()))
                           .arg(qCeil(d.size().height()))
                           .arg(raum.width())
                           .arg(raum.height());
    }
}

} // namespace Fenster_Maengel_intern

// One line per fault, each naming the window and the control's path. With a
// part (a panel that opens over the window like a dialog), only what lies in
// that part is checked. Output memos (named in ausgabefelder) show results that
// may be empty or scroll, so the explanation rule does not apply to them.
inline QStringList Fenster_Maengel(const QWidget* fenster, const QWidget* teil = nullptr,
                                   const QStringList& ausgabefelder = {})
{
    using namespace Fenster_Maengel_intern;
    QStringList maengel;
    if (!teil)
        teil = fenster;
    Pruefen(teil, Name(fenster) + (teil == fenster ? QString() : "/" + Name(teil)), maengel);
    Verdeckungen_pruefen(fenster, teil, maengel);
    Memos_pruefen(fenster, teil, ausgabefelder, maengel);
    return maengel;
}
