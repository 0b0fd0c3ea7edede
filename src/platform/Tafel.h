// A panel with an optional caption that reports clicks.
#pragma once

#include <QLabel>
#include <QMouseEvent>

class Tafel : public QLabel {
    Q_OBJECT
public:
    explicit Tafel(QWidget* parent, const QString& name, const QString& text = QString()) : QLabel(text, parent)
    {
        setObjectName(name);
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Raised);
        // A label otherwise leaves its background to the parent, so a palette colour set on the
        // panel would not show.
        setAutoFillBackground(true);
    }

signals:
    void geklickt();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLabel::mouseReleaseEvent(e);
        // Qt sends the release to the widget where the press began, so dragging off the panel
        // before letting go cancels the click.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit geklickt();
    }
};

// A panel at a fixed place.
inline Tafel* Tafel_neu(QWidget* eltern, const char* name, const QRect& ort, const QString& text = QString())
{
    // The parent owns the panel and deletes it.
    auto* t = new Tafel(eltern, QLatin1String(name), text);
    t->setGeometry(ort);
    return t;
}
