#include "cli/HesapKomutu.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication uygulama(argc, argv);
    return HesapKomutu::Calistir(QCoreApplication::arguments());
}
