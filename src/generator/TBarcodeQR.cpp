/*
 * Encodes a text as a QR code when it is set and keeps the modules as a square grid, so that
 * painting needs no encoding. A width of 0 stands for nothing to draw: setText drops the old code
 * first, and an empty text or a failed encoding leaves just the background.
 */
#include "generator/TBarcodeQR.h"

#include <QPainter>
#include <QtMath>
#include <qrencode.h>

namespace {

constexpr int Ruhezone = 4;

} // namespace

TBarcodeQR::TBarcodeQR(QWidget* parent) : QWidget(parent) {}

void TBarcodeQR::setText(const QString& text)
{
    m_text = text;
    m_breite = 0;
    m_module.clear();
    const QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty()) {
        QRcode* qr = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                       QR_ECLEVEL_M);
        if (qr) {
            m_breite = qr->width;
            m_module.resize(m_breite * m_breite);
            // The lowest bit of a libqrencode byte is the colour; the higher bits describe the
            // module's role and are masked off.
            for (int i = 0; i < m_module.size(); ++i)
                m_module[i] = (qr->data[i] & 1) != 0;
            QRcode_free(qr);
        }
    }
    update();
}

void TBarcodeQR::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), BackgroundColor);
    if (m_breite == 0)
        return;
    const int seite = qMin(width(), height());
    const int gesamt = m_breite + 2 * Ruhezone;
    qreal modul = qreal(seite) / gesamt;
    // 21 modules and 8 of quiet zone make 29; on a side of 100 pixels that is 3.4 pixels a module,
    // floored to 3, so the edges fall on whole pixels. With the minimum of 1 the code can grow
    // past a widget that is too small.
    if (StrictSize)
        modul = qMax<qreal>(1, qFloor(modul));
    const qreal x0 = (width() - modul * gesamt) / 2 + modul * Ruhezone;
    const qreal y0 = (height() - modul * gesamt) / 2 + modul * Ruhezone;
    if (StrictSize)
        p.translate(qFloor(x0), qFloor(y0));
    else
        p.translate(x0, y0);
    for (int y = 0; y < m_breite; ++y)
        for (int x = 0; x < m_breite; ++x)
            if (m_module[y * m_breite + x])
                p.fillRect(QRectF(x * modul, y * modul, modul, modul), Qt::black);
}
