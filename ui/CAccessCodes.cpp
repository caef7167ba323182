/*
 * Checks a typed text against salted PBKDF2 hashes and produces such hashes for storage. A check
 * walks the code numbers in order, reads each stored form with the delivered one as its default,
 * splits it at "$", derives a key from the text with that form's salt and iteration count, and
 * compares the two keys. Producing and checking share one derivation function and must keep the
 * same four-part layout.
 */
#include "CAccessCodes.h"

#include "params/FlatConfig.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {

// Only new forms use this count and the salt length; a check takes both from the stored form, so
// older forms still match after a change here. The key length is different: changing it makes
// every stored key fail the size comparison.
const int HashIterations = 10000;
const int SaltBytes = 16;
const int KeyBytes = 32;

// The delivered codes, as stored forms of the same kind.
const char *const DeliveredCodes[CAccessCodes::CodeCount] = {
    "1$10000$7be4a5a63c709d396d858c6b1e1cf6cf$"
    "236fab9e40e35c89f76c2829b213f5b4d47e3762ee13bca248ba7f42655688ba",
    "2$10000$6a76da7eb3715e3d7e1e13336fa61994$"
    "39b2bbd9575b7aab5666b34486d679a3b22dc6c55a2448d4ff0aaaf395028409",
    "2$10000$40af2f2e406e437de7ad4f20c8fb5621$"
    "0f387f0df9ec1bf836d1a45648f3bdf77dd675d34a2633a179d8c745be069c68",
    "3$10000$ea26687aaca885aa76ba0d32be14d146$"
    "26729b7e5cf6a50c9d58061756c704d7ee752bc8c4d7704fb5c75a4d8de91d93",
    "4$10000$18d6d44e52389cb4cbf77ec1d56e6d56$"
    "7fea77837cfb06c0f069a70964638d6fbb0270765b9952aa0246d1161519a438"};

QByteArray derivedKey(const QString &p_code, const QByteArray &p_salt, int p_iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, p_code.toUtf8(), p_salt,
                                              p_iterations, KeyBytes);
}

// Compares every byte, so that the time taken tells nothing of where the
// keys differ.
bool sameKey(const QByteArray &p_left, const QByteArray &p_right)
{
    if (p_left.size() != p_right.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < p_left.size(); ++i)
        difference |= static_cast<unsigned char>(p_left[i] ^ p_right[i]);
    return difference == 0;
}

// The level a stored form grants to the text, 0 when it does not match or
// the form is damaged.
int levelGranted(const QString &p_storedForm, const QString &p_text)
{
    // Exactly four parts are expected, for example level "2", iterations "10000", then salt and
    // key in hexadecimal.
    const QStringList parts = p_storedForm.split('$');
    if (parts.size() != 4)
        return 0;
    bool levelRead = false;
    bool iterationsRead = false;
    const int level = parts[0].toInt(&levelRead);
    const int iterations = parts[1].toInt(&iterationsRead);
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray key = QByteArray::fromHex(parts[3].toLatin1());
    if (!levelRead || !iterationsRead || iterations < 1 || salt.isEmpty() || key.isEmpty())
        return 0;
    return sameKey(derivedKey(p_text, salt, iterations), key) ? level : 0;
}

} // namespace

int CAccessCodes::LevelOf(const QString &p_text)
{
    // The code number is not the level: the delivered codes 2 and 3 both carry level 2. A text
    // that matches nothing costs a key derivation for each well-formed stored code.
    for (int number = 1; number <= CodeCount; ++number) {
        const QString stored =
            ReadSysConfig(SettingsKey(number), QString(DeliveredCodes[number - 1])).toString();
        if (const int level = levelGranted(stored, p_text))
            return level;
    }
    return 0;
}

QString CAccessCodes::StoredForm(int p_level, const QString &p_code)
{
    QByteArray salt(SaltBytes, '\0');
    // A fresh salt gives two forms of the same code different keys, so equal codes cannot be
    // recognised by comparing forms.
    for (char &byte : salt)
        byte = char(QRandomGenerator::system()->bounded(256));
    return QStringLiteral("%1$%2$%3$%4")
        .arg(p_level)
        .arg(HashIterations)
        .arg(QString::fromLatin1(salt.toHex()),
             QString::fromLatin1(derivedKey(p_code, salt, HashIterations).toHex()));
}

QString CAccessCodes::SettingsKey(int p_number)
{
    return QStringLiteral("AccessCodes/Code%1").arg(p_number);
}
