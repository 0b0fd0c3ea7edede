// What a long operation showed while it worked: the cursor at each statement
// a connection ran (the shape of the override cursor, or Kein_Cursor), and
// its progress window.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <sqlite3.h>

class Cursor_Protokoll {
public:
    static constexpr int Kein_Cursor = -1;

    void notieren(const QString& anweisung)
    {
        const QCursor* c = QApplication::overrideCursor();
        gesehen << qMakePair(anweisung, c ? int(c->shape()) : Kein_Cursor);
    }
    // The cursors at the statements that contain teil, in order.
    QList<int> bei(const QString& teil) const
    {
        QList<int> cursor;
        for (const auto& [anweisung, form] : gesehen)
            if (anweisung.contains(teil))
                cursor << form;
        return cursor;
    }
    // True when statements containing teil ran, every one under the busy cursor.
    bool beschaeftigt_bei(const QString& teil) const
    {
        const QList<int> cursor = bei(teil);
        return !cursor.isEmpty() && cursor == QList<int>(cursor.size(), Qt::WaitCursor);
    }
    void leeren() { gesehen.clear(); }

private:
    QList<QPair<QString, int>> gesehen;
};

// Traces the connection into a Cursor_Protokoll while it lives (in place of
// any other trace of that connection).
class Cursor_Beobachter : public Cursor_Protokoll {
public:
    explicit Cursor_Beobachter(sqlite3* db) : db(db) { sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &mitschreiben, this); }
    ~Cursor_Beobachter() { sqlite3_trace_v2(db, 0, nullptr, nullptr); }
    Cursor_Beobachter(const Cursor_Beobachter&) = delete;
    Cursor_Beobachter& operator=(const Cursor_Beobachter&) = delete;

private:
    static int mitschreiben(unsigned, void* ctx, void* p, void*)
    {
        static_cast<Cursor_Beobachter*>(ctx)->notieren(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(p))));
        return 0;
    }
    sqlite3* db;
};

// The progress window of a long operation, while there is one.
inline QWidget* Arbeitsanzeige_Fenster()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Arbeitsanzeige"))
            return w;
    return nullptr;
}
