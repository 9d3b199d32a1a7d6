#include <QApplication>

#include "startup.h"
#include "tf_calculator.h"

int main(int argc, char* argv[])
{
    PrepareApplication();
    const QApplication application(argc, argv);
    ConfigureApplication();

    TfCalculator calculator;
    calculator.show();
    QApplication::exec();
    return 0;
}
