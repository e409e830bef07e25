/*
 * Checks the program's AppStream metadata twice: once with the appstreamcli validator, once by
 * content. For the second, elemente flattens the XML into a list of elements with path, attributes
 * and text, and each table row must find at least one element in it that fits. The expected
 * version and date come from build definitions, so the metadata has to keep step with them.
 */
#include "prozess.h"
#include "testumgebung.h"

#include <QFile>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// One element of the metadata: its path from the root, its attributes and its text.
struct Element {
    // Names from the root joined by slashes, such as component/releases/release. Siblings of the
    // same name share one path.
    QString pfad;
    QXmlStreamAttributes attribute;
    // Only the text directly inside the element; that of a child goes to the child's own entry.
    QString text;
};

// Gives the elements in document order. fehler is written only on failure, so the caller passes it
// in empty; after an XML error the elements read so far are still returned.
QList<Element> elemente(const QString& datei, QString& fehler) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = u"nicht lesbar: "_s + datei;
        return {};
    }
    QXmlStreamReader xml(&f);
    QList<Element> liste;
    QStringList weg;
    // Indexes into liste of the elements still open, innermost last. They stay valid when
    // appending moves the list's storage, as pointers would not. It grows and shrinks together
    // with weg.
    QList<qsizetype> offen;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            weg.append(xml.name().toString());
            // Taken before the append, so the size is the index the new element is about to get.
            offen.append(liste.size());
            liste.append({weg.join(u'/'), xml.attributes(), {}});
        } else if (xml.isCharacters() && !offen.isEmpty()) {
            // Text can arrive in several pieces and around children, so it is added to the
            // innermost open element rather than assigned.
            liste[offen.last()].text += xml.text();
        } else if (xml.isEndElement()) {
            offen.removeLast();
            weg.removeLast();
        }
    }
    // The loop also ends on malformed XML, since atEnd turns true after an error; only this tells
    // the two apart.
    if (xml.hasError())
        fehler = xml.errorString();
    return liste;
}

} // namespace

class TestMetainfo : public QObject {
    Q_OBJECT
private slots:
    void appstreamAcceptsIt();
    void namesTheProgram_data();
    void namesTheProgram();
};

void TestMetainfo::appstreamAcceptsIt() {
    QVERIFY2(vorhanden(u"appstreamcli"_s), "appstreamcli is missing (apt-get install appstream)");
    const Werkzeuglauf lauf = werkzeug(u"appstreamcli"_s, {u"validate"_s, u"--pedantic"_s, u"--no-net"_s,
                                                           QStringLiteral(FORTOLAN_METAINFO)});
    qInfo("%s%s", lauf.ausgabe.constData(), lauf.fehler.constData());
    QVERIFY(lauf.gelaufen);
    QCOMPARE(lauf.status, 0);
    // Not even a pedantic remark.
    QCOMPARE(lauf.ausgabe.trimmed().split('\n').size(), 1);
    // Empty output would also split into one piece, so the message itself has to be there.
    QVERIFY(lauf.ausgabe.contains("Validation was successful"));
}

void TestMetainfo::namesTheProgram_data() {
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("attribut"); // name=value, or empty
    QTest::addColumn<QString>("text");

    QTest::newRow("id") << u"component/id"_s << QString() << u"de.fortolan.fortolan"_s;
    QTest::newRow("a desktop application") << u"component"_s << u"type=desktop-application"_s << QString();
    QTest::newRow("licence") << u"component/project_license"_s << QString() << u"GPL-3.0-or-later"_s;
    // An empty value after "lang=" asks for an element without a language, because a missing
    // attribute reads as empty.
    QTest::newRow("English summary") << u"component/summary"_s << u"lang="_s
                                     << u"Twelve personal tip rows for the German lottery 6 aus 49"_s;
    QTest::newRow("English description") << u"component/description/p"_s << u"lang="_s << QString();
    QTest::newRow("German description") << u"component/description/p"_s << u"lang=de"_s << QString();
    QTest::newRow("German summary") << u"component/summary"_s << u"lang=de"_s
                                    << u"Zwölf persönliche Tippreihen für Lotto 6 aus 49"_s;
    QTest::newRow("launchable entry")
        << u"component/launchable"_s << u"type=desktop-id"_s << u"de.fortolan.fortolan.desktop"_s;
    QTest::newRow("content rating") << u"component/content_rating"_s << u"type=oars-1.1"_s << QString();
    QTest::newRow("no gambling") << u"component/content_rating/content_attribute"_s << u"id=money-gambling"_s
                                 << u"none"_s;
    // The closing "" carries the _s suffix, which cannot be attached to the macro name; the pieces
    // join into one literal.
    QTest::newRow("release version") << u"component/releases/release"_s << u"version=" FORTOLAN_VERSION ""_s
                                     << QString();
    QTest::newRow("release date") << u"component/releases/release"_s << u"date=" FORTOLAN_VERSIONSDATUM ""_s
                                  << QString();
}

void TestMetainfo::namesTheProgram() {
    QFETCH(QString, pfad);
    QFETCH(QString, attribut);
    QFETCH(QString, text);
    QString fehler;
    const QList<Element> liste = elemente(QStringLiteral(FORTOLAN_METAINFO), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    const QString name = attribut.section(u'=', 0, 0);
    // Everything after the first equals sign: "type=oars-1.1" splits into type and oars-1.1.
    const QString wert = attribut.section(u'=', 1);
    bool gefunden = false;
    for (const Element& e : liste) {
        if (e.pfad != pfad)
            continue;
        if (!name.isEmpty()) {
            // xml:lang belongs to the XML namespace and is found only with it; the other
            // attributes have none.
            const QString gelesen =
                name == u"lang"_s
                    ? e.attribute.value(u"http://www.w3.org/XML/1998/namespace"_s, u"lang"_s).toString()
                    : e.attribute.value(name).toString();
            if (gelesen != wert)
                continue;
        }
        // A null text in the table means that the text is not compared. Trimming drops the
        // indentation around the element's text.
        if (!text.isNull() && e.text.trimmed() != text)
            continue;
        gefunden = true;
    }
    QVERIFY2(gefunden, qPrintable(pfad + u' ' + attribut + u' ' + text));
}

FORTOLAN_KERNTEST_MAIN(TestMetainfo)
#include "tst_metainfo.moc"
