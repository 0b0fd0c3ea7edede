// The window F_Text.
#pragma once

#include <QString>
#include <QWidget>

class TF_Text : public QWidget {
    Q_OBJECT
public:
    explicit TF_Text(QWidget* parent = nullptr);

    // Status line; both empty shows the database path.
    void Zeige_Pfad(const QString& zusatz, const QString& text);
    // Stores the shown text and updates the windows.
    void Datensatz__updaten_und_Oberflaeche_bearbeiten();
};

extern TF_Text* F_Text;
