#pragma once

#include <QString>

// The open project.
struct ProjectState {
    QString root;       // the working root
    QString mainFolder; // where the main project files lie
    QString fileName;   // with its extension; empty until a project is named
    QString name = "Quorvadine Ex";
};
