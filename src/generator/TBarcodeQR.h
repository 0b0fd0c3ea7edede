// QR-code control: encodes its text's UTF-8 bytes (8-bit mode, level M) and
// draws it with a quiet zone of four modules on its background colour.
#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

class TBarcodeQR : public QWidget {
    Q_OBJECT
public:
    explicit TBarcodeQR(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString Text() const { return m_text; }
    // Whole pixels per module.
    bool StrictSize = true;
    QColor BackgroundColor = Qt::white;

    // Modules per side without the quiet zone; 0 when nothing is drawn.
    int Modulzahl() const { return m_breite; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_text;
    int m_breite = 0;
    QVector<bool> m_module; // row by row, true = dark
};
