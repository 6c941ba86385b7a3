// The yardstick of bench/startup.sh: the barest Qt Widgets program with a window of the main
// window's size, shown until it is closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setFixedSize(332, 118);
    window.show();
    return QApplication::exec();
}
