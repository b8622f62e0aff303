#include "app/Form1.h"
#include "platform/Look.h"
#include "project/Project.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon("program"));
    QApplication::setPalette(lightPalette());

    Project project;
    Form1 window(project);
    if (!window.Load(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        return EXIT_FAILURE;
    window.show();
    return QApplication::exec();
}
