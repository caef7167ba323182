// Network set-up tool of the program, started by its "IP Set" command.
//
//     ipset
//
// Shows the computer's network cards with their IPv4 addresses (and prefix
// lengths), one card a line, "<name>: <address>/<prefix>, ..." or
// "<name>: -" for a card without one, in a window and on its standard
// output, so that the operator can check that the machine's network is
// there.  The addresses themselves are changed in the system's own network
// settings, which ask for the rights that takes: this tool changes nothing.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHostAddress>
#include <QLabel>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include <cstdio>

namespace {

QString CardLine(const QNetworkInterface &p_card)
{
    QStringList addresses;
    for (const QNetworkAddressEntry &entry : p_card.addressEntries()) {
        if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
            addresses.append(QString("%1/%2").arg(entry.ip().toString()).arg(entry.prefixLength()));
    }
    return p_card.name() + ": " + (addresses.isEmpty() ? QString("-") : addresses.join(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList lines;
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces())
        lines.append(CardLine(card));
    std::fputs(qPrintable(lines.join('\n') + '\n'), stdout);
    std::fflush(stdout);

    QDialog window;
    window.setWindowTitle(QObject::tr("IP Set"));
    auto *cards = new QPlainTextEdit(lines.join('\n'), &window);
    cards->setReadOnly(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QObject::tr("Network cards of this computer"), &window));
    layout->addWidget(cards);
    layout->addWidget(buttons);
    window.resize(480, 260);
    window.show();
    return application.exec();
}
