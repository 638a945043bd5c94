#include "ui/settings/Jazyk.h"

#include "base/Preklad.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <utility>

namespace kolvar {

namespace {

// The choices that name a language, with its code: the code is also the value kept in kolvar.conf.
constexpr std::pair<VolbaJazyka, const char*> Kody[] = {
    {VolbaJazyka::Cestina, "cs"},
    {VolbaJazyka::Anglictina, "en"},
    {VolbaJazyka::Slovenstina, "sk"},
    {VolbaJazyka::Nemcina, "de"},
};

bool MameJazyk(const QString& kod)
{
    for (const auto& [volba, k] : Kody)
        if (kod == QLatin1String(k)) return true;
    return false;
}

QString jazyk = QStringLiteral("cs");

// The language part of a locale name such as "cs_CZ.UTF-8" or "en@quot".
QString CastJazyka(const QByteArray& nazev)
{
    QString s = QString::fromLatin1(nazev);
    for (QChar konec : {u'_', u'-', u'.', u'@'}) s = s.section(konec, 0, 0);
    return s.toLower();
}

QTranslator* Prekladac(const char* jmeno)
{
    auto* t = qApp->findChild<QTranslator*>(QLatin1String(jmeno), Qt::FindDirectChildrenOnly);
    if (!t) {
        t = new QTranslator(qApp);
        t->setObjectName(QLatin1String(jmeno));
    }
    return t;
}

// Installed anew with its new file: installing sends the LanguageChange events.
void Nahraj(const char* jmeno, const QString& soubor, const QString& slozka)
{
    QTranslator* t = Prekladac(jmeno);
    QCoreApplication::removeTranslator(t);
    if (t->load(soubor, slozka)) QCoreApplication::installTranslator(t);
}

} // namespace

QString TextVolby(VolbaJazyka volba)
{
    for (const auto& [v, kod] : Kody)
        if (v == volba) return QLatin1String(kod);
    return QStringLiteral("system");
}

VolbaJazyka VolbaZTextu(const QString& text)
{
    for (const auto& [volba, kod] : Kody)
        if (text == QLatin1String(kod)) return volba;
    return VolbaJazyka::PodleSystemu;
}

QString JazykProstredi(const QByteArray& language, const QByteArray& lcAll,
                       const QByteArray& lcMessages, const QByteArray& lang)
{
    QList<QByteArray> jazyky;
    if (!language.isEmpty()) {
        jazyky = language.split(':');
    } else {
        for (const QByteArray* p : {&lcAll, &lcMessages, &lang})
            if (!p->isEmpty()) {
                jazyky << *p;
                break;
            }
    }
    if (jazyky.isEmpty()) return QStringLiteral("cs");
    for (const QByteArray& j : jazyky) {
        const QString kod = CastJazyka(j);
        if (MameJazyk(kod)) return kod;
        // The C locale speaks no language of its own: the game's own then.
        if (kod == QLatin1String("c") || kod == QLatin1String("posix")) return QStringLiteral("cs");
    }
    return QStringLiteral("en");
}

QString JazykSystemu()
{
    return JazykProstredi(qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                          qgetenv("LANG"));
}

QString KodJazyka(VolbaJazyka volba)
{
    return volba == VolbaJazyka::PodleSystemu ? JazykSystemu() : TextVolby(volba);
}

// Qt's Slovak catalogue names the Esc key "Escape" in the menus, where the others keep "Esc": the
// game's own catalogue, asked first, keeps the short name in every language.
[[maybe_unused]] constexpr const char* KlavesaEsc = QT_TRANSLATE_NOOP("QShortcut", "Esc");

void NastavJazyk(const QString& kod)
{
    jazyk = kod;
    // Dates and numbers of the toolkit's own dialogs (the file dialog's columns) in the language
    // spoken, not the machine's.
    QLocale::setDefault(QLocale(kod));
    // The rules ask for their texts from any thread (the audio's reports): translate() is safe.
    NastavKatalog([](const char* kontext, const char* text, const char* poznamka, int n) {
        return QCoreApplication::translate(kontext, text, poznamka, n).toStdString();
    });
    Nahraj("qtbase", QStringLiteral("qtbase_") + kod,
           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The game's own last: a translator installed later is asked first.
    Nahraj("kolvar", QStringLiteral("kolvar_") + kod, QStringLiteral(":/i18n"));
}

QString Jazyk() { return jazyk; }

QString PrelozPredem(const char* kontext, const char* text)
{
    static const std::unique_ptr<QTranslator> prekladac = [] {
        auto t = std::make_unique<QTranslator>();
        (void)t->load(QStringLiteral("kolvar_") + JazykSystemu(), QStringLiteral(":/i18n"));
        return t;
    }();
    const QString preklad = prekladac->translate(kontext, text);
    return preklad.isEmpty() ? QString::fromUtf8(text) : preklad;
}

QString TextData(const QDate& datum)
{
    if (jazyk == QLatin1String("cs") || jazyk == QLatin1String("sk"))
        return datum.toString(QStringLiteral("d. M. yyyy"));
    if (jazyk == QLatin1String("de")) return datum.toString(QStringLiteral("dd.MM.yyyy"));
    const QLocale mistni = QLocale::system();
    if (mistni.language() == QLocale::English && mistni.name() != QLatin1String("C"))
        return mistni.toString(datum, QLocale::ShortFormat);
    return datum.toString(Qt::ISODate);
}

} // namespace kolvar
