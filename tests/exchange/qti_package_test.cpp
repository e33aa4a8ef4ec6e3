/*
 * Checks the package that qtiPackageFiles builds from a quiz by parsing its XML again and
 * comparing identifiers, links and texts with the quiz. The tests follow the chain a platform
 * would: the manifest, first in the file list, names the test file, whose item references name the
 * item files. Small helpers do the reading: one condenses an item into a struct, others list the
 * attributes or texts of one element name, and one draws the nested sections as a string. Some
 * helpers hold expectations themselves, so malformed XML is reported against whichever test called
 * them.
 */
#include "exchange/qti_package.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>

// Failures show the text, not its bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace quorvel;

// Both are compared with the namespace of a root element, items with the first and the manifest
// with the second, so a right element name in the wrong namespace still fails.
const QString kQti = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");
const QString kPackage = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");

// What an importer looks at in an item.
struct Item {
    QString identifier;
    QString rootNamespace;
    // Only the first value inside each correctResponse is taken, so there is one string per
    // response.
    std::vector<QString> correct;        // per response, the correct value
    // Gets one string per mapEntry, so a response with alternatives adds several in a row and this
    // list grows longer than the correct values.
    std::vector<QString> mapped;         // per response, the key that scores a point
    std::map<QString, QString> choices;  // inline choice identifier -> text
    // Counted apart from the map, which keeps one text per identifier: if two choices shared an
    // identifier, the map would be smaller than this count.
    std::size_t choiceCount = 0;
    std::vector<QString> interactions;  // in body order, their response identifiers
    std::vector<QString> summed;        // mapResponse identifiers
    // Stays false until the whole document has been read without a parser error.
    bool wellFormed = false;
};

// One forward pass over the XML. Elements are recognised by local name alone, wherever they are
// nested, so the lists follow document order.
Item readItem(const QByteArray& bytes)
{
    Item item;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Copied into a string because the branches below may move the reader on to another
        // element, after which the reader's own name is a different one.
        const auto name = xml.name().toString();
        const auto attributes = xml.attributes();
        if (name == QLatin1String("assessmentItem")) {
            item.identifier = attributes.value(QLatin1String("identifier")).toString();
            item.rootNamespace = xml.namespaceUri().toString();
        } else if (name == QLatin1String("correctResponse") && xml.readNextStartElement()) {
            // The condition above has already moved the reader to the first child. An empty
            // correctResponse makes it false, and no later branch matches that name, so nothing is
            // stored.
            item.correct.push_back(xml.readElementText());
        } else if (name == QLatin1String("mapEntry")) {
            item.mapped.push_back(attributes.value(QLatin1String("mapKey")).toString());
            EXPECT_EQ(attributes.value(QLatin1String("caseSensitive")), QLatin1String("false"));
            EXPECT_EQ(attributes.value(QLatin1String("mappedValue")), QLatin1String("1"));
        } else if (name.endsWith(QLatin1String("Interaction"))) {
            // Matching the ending lets one branch serve typed blanks (textEntryInteraction) and
            // blanks with a choice list.
            item.interactions.push_back(
                attributes.value(QLatin1String("responseIdentifier")).toString());
        } else if (name == QLatin1String("inlineChoice")) {
            // A repeated identifier overwrites the earlier text here; only the count below still
            // shows that there were two.
            item.choices[attributes.value(QLatin1String("identifier")).toString()] =
                xml.readElementText();
            ++item.choiceCount;
        } else if (name == QLatin1String("mapResponse")) {
            item.summed.push_back(attributes.value(QLatin1String("identifier")).toString());
        }
    }
    // The loop also ends at the first error, since atEnd() is true then too, so reaching this line
    // proves nothing by itself.
    item.wellFormed = !xml.hasError();
    return item;
}

// Attribute values of the elements of one name, in document order.
std::vector<QString> attributeValues(const QByteArray& bytes, const QString& element,
                                     const QString& attribute)
{
    // An element without the attribute adds an empty string instead of being skipped. Lists read
    // for different attributes of the same element therefore run parallel, and an index found in
    // one is good for the others.
    std::vector<QString> values;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            values.push_back(xml.attributes().value(attribute).toString());
    }
    // Not fatal: the caller still gets the values read before the error.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return values;
}

// Two versions made of two sentences, the second of them used in both, so a package has three
// items. The ampersands and the angle brackets in title and texts come through only if the writer
// escapes them.
exchange::Quiz twoVersions(bool choices)
{
    exchange::QuizBlank at{"at", {}};
    exchange::QuizBlank outOf{"out of", {}};
    exchange::QuizBlank in{"In", {}};
    if (choices) {
        // The answers stand second, first and last in their lists, so an export that assumed one
        // fixed position would be caught.
        at.choices = {"on", "at", "in", "by"};
        outOf.choices = {"out of", "off", "from", "into"};
        in.choices = {"On", "At", "By", "In"};
    }
    // There is one more text than there are blanks: blank i stands between texts i and i + 1. The
    // next sentence opens with an empty text because its first blank begins it.
    const exchange::QuizSentence first{{"We met ", " the corner & waited."}, {at}, {}};
    const exchange::QuizSentence second{
        {"", " the morning she took it ", " her <bag>."}, {in, outOf}, {}};
    return {"Marks & signs", {{first, second}, {second}}};
}

TEST(QtiPackageTest, ManifestTestAndItemsListEachOtherAndEveryBlankScoresOnePoint)
{
    for (const bool choices : {false, true}) {
        SCOPED_TRACE(choices);
        const auto quiz = twoVersions(choices);
        const auto files = exchange::qtiPackageFiles(quiz);
        // Fatal, because front() needs a file to be there.
        ASSERT_GE(files.size(), 2u);
        EXPECT_EQ(files.front().name, QStringLiteral("imsmanifest.xml"));
        std::map<QString, QByteArray> byName;
        for (const auto& file : files)
            byName[file.name] = file.data;
        // A name used twice would collapse into one key and make the map smaller. Everything below
        // looks files up by name, hence the fatal check.
        ASSERT_EQ(byName.size(), files.size()) << "file names are unique";

        // The reference stays valid although later lookups with operator[] could add keys, as a
        // std::map doesn't move its elements.
        const auto& manifest = byName[QStringLiteral("imsmanifest.xml")];
        const auto types =
            attributeValues(manifest, QStringLiteral("resource"), QStringLiteral("type"));
        const auto hrefs =
            attributeValues(manifest, QStringLiteral("resource"), QStringLiteral("href"));
        const auto ids =
            attributeValues(manifest, QStringLiteral("resource"), QStringLiteral("identifier"));
        ASSERT_EQ(types.size(), files.size() - 1) << "one resource per file but the manifest";
        // The set drops repeats, so equal sizes mean that no two resources share an identifier.
        EXPECT_EQ(std::set<QString>(ids.begin(), ids.end()).size(), ids.size());
        const auto test =
            std::find(types.begin(), types.end(), QStringLiteral("imsqti_test_xmlv2p1"));
        // Must hold before the iterator is turned into an index below.
        ASSERT_NE(test, types.end());
        // Two sentences in version 1 and one in version 2: the sentence they share gets an item of
        // its own in each.
        EXPECT_EQ(std::count(types.begin(), types.end(), QStringLiteral("imsqti_item_xmlv2p1")), 3);

        // The test's sections hold the versions' items in order.
        const auto& testXml = byName[hrefs[test - types.begin()]];
        // The enclosing section comes first because its start tag precedes those of the sections
        // inside it.
        EXPECT_EQ(
            attributeValues(testXml, QStringLiteral("assessmentSection"), QStringLiteral("title")),
            (std::vector<QString>{"Versions", "Version 1", "Version 2"}));
        const auto refs =
            attributeValues(testXml, QStringLiteral("assessmentItemRef"), QStringLiteral("href"));
        ASSERT_EQ(refs.size(), 3u);
        // The sentence expected behind each reference, in reference order. The last two have equal
        // contents but are separate entries of the quiz.
        const std::vector<const exchange::QuizSentence*> sentences{
            &quiz.versions[0][0], &quiz.versions[0][1], &quiz.versions[1][0]};
        for (std::size_t n = 0; n < refs.size(); ++n) {
            SCOPED_TRACE(refs[n].toStdString());
            // Checked first, since operator[] below would quietly add an empty file for an unknown
            // name.
            ASSERT_TRUE(byName.count(refs[n]));
            EXPECT_NE(std::find(hrefs.begin(), hrefs.end(), refs[n]), hrefs.end());
            auto item = readItem(byName[refs[n]]);
            ASSERT_TRUE(item.wellFormed);
            EXPECT_EQ(item.rootNamespace, kQti);
            EXPECT_NE(std::find(ids.begin(), ids.end(), item.identifier), ids.end());
            const auto& blanks = sentences[n]->blanks;
            ASSERT_EQ(item.interactions.size(), blanks.size());
            // Choice identifiers are unique over the whole item.
            EXPECT_EQ(item.choices.size(), item.choiceCount);
            // Four options per blank: 4 for the first sentence with its one blank, 8 for the
            // second with two, and 0 when the blanks are typed.
            EXPECT_EQ(item.choiceCount, choices ? 4 * blanks.size() : 0);
            // Each interaction's response has to be summed by a mapResponse, in the same order; a
            // blank left out would score nothing.
            EXPECT_EQ(item.summed, item.interactions);
            ASSERT_EQ(item.correct.size(), blanks.size());
            // Holds one to one only because these blanks have no alternatives.
            EXPECT_EQ(item.mapped, item.correct);
            for (std::size_t b = 0; b < blanks.size(); ++b) {
                const auto answer = QString::fromStdString(blanks[b].answer);
                // With choices the correct value is an identifier that must be looked up to get
                // the word; typed blanks hold the word itself. An identifier that no choice has
                // makes at() throw, which fails the test.
                EXPECT_EQ(choices ? item.choices.at(item.correct[b]) : item.correct[b], answer);
            }
        }
        EXPECT_EQ(
            attributeValues(manifest, QStringLiteral("manifest"), QStringLiteral("identifier"))
                .size(),
            1u);
        QXmlStreamReader root(manifest);
        // Stops at the root element, whose namespace is then the reader's current one.
        root.readNextStartElement();
        EXPECT_EQ(root.namespaceUri(), kPackage);
    }
}

// The test's sections as a tree: each as "title[select=N]{children}", its items as "item".
QString sectionTree(const QByteArray& testXml)
{
    // Start tags open a brace and end tags close it, so the nesting of the string is that of the
    // elements.
    QString tree;
    QXmlStreamReader xml(testXml);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        const auto name = xml.name();
        if (token == QXmlStreamReader::StartElement && name == QLatin1String("assessmentSection")) {
            // The brace opens with the start tag, before any child is read, so a selection is
            // printed inside it: Versions{[select=1]Version 1{item item }.
            tree += xml.attributes().value(QLatin1String("title")).toString() + u'{';
        } else if (token == QXmlStreamReader::EndElement &&
                   name == QLatin1String("assessmentSection")) {
            tree += u'}';
        } else if (token == QXmlStreamReader::StartElement && name == QLatin1String("selection")) {
            tree += QStringLiteral("[select=%1]")
                        .arg(xml.attributes().value(QLatin1String("select")).toString());
        } else if (token == QXmlStreamReader::StartElement &&
                   name == QLatin1String("assessmentItemRef")) {
            // The trailing space separates items and also stays before a closing brace, so
            // expected strings need it.
            tree += QStringLiteral("item ");
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return tree;
}

// Gives the test file's bytes as a copy, since the file list lives only as long as the loop.
// Without such a file it records a failure and returns empty data, as a fatal assertion can't be
// used in a function that returns a value.
QByteArray testOf(const exchange::Quiz& quiz)
{
    for (const auto& file : exchange::qtiPackageFiles(quiz)) {
        if (file.name == QLatin1String("test.xml")) return file.data;
    }
    ADD_FAILURE() << "no test.xml";
    return {};
}

// Several versions are sections inside one that selects one of them, so a candidate is given
// one whole version; one version is the test's only section, with nothing to select.
TEST(QtiPackageTest, ACandidateIsGivenOneVersion)
{
    auto quiz = twoVersions(false);
    EXPECT_EQ(sectionTree(testOf(quiz)),
              QStringLiteral("Versions{[select=1]Version 1{item item }Version 2{item }}"));
    // The third version repeats the first, so it shows two items, and the selection stays at one
    // however many versions there are.
    quiz.versions.push_back(quiz.versions.front());
    EXPECT_EQ(sectionTree(testOf(quiz)), QStringLiteral("Versions{[select=1]Version 1{item item "
                                                        "}Version 2{item }Version 3{item item }}"));
    // Leaves version 1 alone; the enclosing section and its selection must both disappear.
    quiz.versions.resize(1);
    EXPECT_EQ(sectionTree(testOf(quiz)), QStringLiteral("Version 1{item item }"));
}

// No box may be wider for a longer preposition: every text entry of the package has the
// expected length of the quiz's longest answer, or of "between" when all are shorter.
TEST(QtiPackageTest, EveryTextEntryOfAPackageIsOneWidth)
{
    // Short answers get 8, and so does a list whose longest is "between" with its 7 letters.
    // "notwithstanding" has 15 letters and raises "on" and "for" beside it to 15 as well.
    const struct {
        std::vector<std::string> answers;
        int width;
    } cases[] = {
        {{"on", "for", "at"}, 8},
        {{"out of", "between"}, 8},
        {{"on", "notwithstanding", "for"}, 15},
    };
    for (const auto& c : cases) {
        // With two versions the width has to agree across the versions too, not just within one.
        for (const std::size_t versions : {1u, 2u}) {
            SCOPED_TRACE(c.answers.back() + ' ' + std::to_string(versions));
            exchange::Quiz quiz{"Title", {}};
            for (std::size_t v = 0; v < versions; ++v) {
                auto& sentences = quiz.versions.emplace_back();
                for (const auto& answer : c.answers)
                    sentences.push_back({{"We met ", " noon."}, {{answer, {}}}, {}});
            }
            std::vector<QString> lengths;
            for (const auto& file : exchange::qtiPackageFiles(quiz)) {
                // The manifest and the test file hold no blanks, so only the items are searched.
                if (!file.name.startsWith(QLatin1String("items/"))) continue;
                const auto found =
                    attributeValues(file.data, QStringLiteral("textEntryInteraction"),
                                    QStringLiteral("expectedLength"));
                lengths.insert(lengths.end(), found.begin(), found.end());
            }
            // Compares number and widths together: three answers in two versions must give six
            // entries of "8".
            EXPECT_EQ(lengths,
                      std::vector<QString>(c.answers.size() * versions, QString::number(c.width)));
        }
    }
}

TEST(QtiPackageTest, DifferentQuizzesNeverShareAnIdentifier)
{
    // One changed sentence in version 2 has to renew the identifiers of all resources, those of
    // the untouched items in version 1 included.
    auto other = twoVersions(false);
    other.versions[1][0].sentence = "Another sentence";
    const auto ids = [](const exchange::Quiz& quiz) {
        const auto files = exchange::qtiPackageFiles(quiz);
        // The first file is the manifest, which lists the identifier of each resource.
        return attributeValues(files.front().data, QStringLiteral("resource"),
                               QStringLiteral("identifier"));
    };
    const auto first = ids(twoVersions(false));
    const auto second = ids(other);
    // The same quiz exported again gives the same identifiers, so they can't come from a clock or
    // a random number.
    EXPECT_EQ(first, ids(twoVersions(false)));
    for (const auto& id : second)
        EXPECT_EQ(std::find(first.begin(), first.end(), id), first.end()) << id.toStdString();
}

// U+FFFF is valid UTF-8, so a bank may hold it, but no XML parser takes it.
TEST(QtiPackageTest, CharactersThatXmlCannotHoldLeaveEveryFileWellFormed)
{
    // The bytes EF BF BF are U+FFFF and EF BF BE is U+FFFE. They are put into a text, an answer
    // and the title, so each of these paths has to filter them.
    const exchange::QuizSentence sentence{
        {"We met \xEF\xBF\xBF ", " the corner."}, {{"at\xEF\xBF\xBE", {}}}, {}};
    for (const auto& file : exchange::qtiPackageFiles({"Title \xEF\xBF\xBF", {{sentence}}})) {
        SCOPED_TRACE(file.name.toStdString());
        QXmlStreamReader xml(file.data);
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Qt's reader lets them pass; libxml2 and the platforms do not.
        EXPECT_FALSE(file.data.contains("\xEF\xBF\xBF") || file.data.contains("\xEF\xBF\xBE"));
    }
}

// The texts of the elements of one name, in document order.
std::vector<QString> elementTexts(const QByteArray& bytes, const QString& element)
{
    // Text in nested elements is included, where the reader's default would treat a child element
    // as an error. Each read runs to the end tag, so an element of the same name inside another
    // isn't listed separately.
    std::vector<QString> texts;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            texts.push_back(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return texts;
}

// An alternative is mapped to the point as the key is; the rules come as feedback set by the
// response processing, shown once the attempt is scored.
TEST(QtiPackageTest, AlternativesScoreAndRulesAreShownAfterTheAttempt)
{
    // Declared outside the loop because the blanks are given the addresses of these rules, which
    // must stay valid while the quiz is exported.
    const bank::Rule soon{"soon", bank::Topic::Time, "soon", "when", "In tells how soon.", ""};
    const bank::Rule near{"near", bank::Topic::Place, "near things", "where", "Near is close.", ""};
    for (const bool choices : {false, true}) {
        SCOPED_TRACE(choices);
        exchange::QuizBlank in{"in", {}, &soon};
        exchange::QuizBlank close{"near", {}, &near, {"by", "in front of"}};
        if (choices) {
            in.choices = {"on", "in", "at", "by"};
            // The alternative "by" is among the options but "in front of" is not, so with choices
            // only one of the two can be mapped.
            close.choices = {"at", "by", "near", "on"};
        }
        const exchange::QuizSentence ruled{{"We met ", " an hour ", " the sea."}, {in, close}, {}};
        const exchange::QuizSentence plain{{"It is ", " May."}, {{"in", {}}}, {}};
        const exchange::Quiz quiz{"Title", {{ruled, plain}}};
        std::vector<QByteArray> items;
        for (const auto& file : exchange::qtiPackageFiles(quiz)) {
            if (file.name.startsWith(QLatin1String("items/"))) items.push_back(file.data);
        }
        // Fatal, as both items are indexed below: the first has the rules, the second none.
        ASSERT_EQ(items.size(), 2u);
        const auto item = readItem(items[0]);
        ASSERT_TRUE(item.wellFormed);
        // The first number in an identifier is the blank and the second the option, both from 1.
        // "near" is third in the second blank's list, giving CHOICE_2_3, and its alternative "by"
        // is CHOICE_2_2. Each blank's answer comes before its alternatives.
        const std::vector<QString> mapped =
            choices ? std::vector<QString>{"CHOICE_1_2", "CHOICE_2_3", "CHOICE_2_2"}
                    : std::vector<QString>{"in", "near", "by", "in front of"};
        EXPECT_EQ(item.mapped, mapped);
        // Alternatives score but don't become correct responses: two entries here against three or
        // four mapped keys.
        EXPECT_EQ(item.correct, (std::vector<QString>{mapped[0], mapped[1]}));

        EXPECT_EQ(attributeValues(items[0], QStringLiteral("outcomeDeclaration"),
                                  QStringLiteral("identifier")),
                  (std::vector<QString>{"SCORE", "MAXSCORE", "FEEDBACK"}));
        // Document order is processing order, so the score is set first and then the feedback.
        EXPECT_EQ(attributeValues(items[0], QStringLiteral("setOutcomeValue"),
                                  QStringLiteral("identifier")),
                  (std::vector<QString>{"SCORE", "FEEDBACK"}));
        // QTI shows a modalFeedback marked "show" when its outcome variable holds the feedback's
        // identifier, so the value set here and the identifier checked next must be the same word.
        EXPECT_EQ(elementTexts(items[0], QStringLiteral("baseValue")),
                  std::vector<QString>{"RULES"});
        EXPECT_EQ(attributeValues(items[0], QStringLiteral("modalFeedback"),
                                  QStringLiteral("identifier")),
                  std::vector<QString>{"RULES"});
        EXPECT_EQ(
            attributeValues(items[0], QStringLiteral("modalFeedback"), QStringLiteral("showHide")),
            std::vector<QString>{"show"});
        // The last paragraph belongs to the second blank's rule, since the rules follow the order
        // of the blanks.
        EXPECT_EQ(elementTexts(items[0], QStringLiteral("p")).back(),
                  QStringLiteral("near - near things: Near is close."));
        // The item body's sentence, then a paragraph per rule.
        EXPECT_EQ(elementTexts(items[0], QStringLiteral("p")).size(), 3u);

        // A sentence the bank says nothing of has no feedback at all.
        EXPECT_TRUE(
            attributeValues(items[1], QStringLiteral("modalFeedback"), QStringLiteral("identifier"))
                .empty());
        EXPECT_EQ(attributeValues(items[1], QStringLiteral("outcomeDeclaration"),
                                  QStringLiteral("identifier")),
                  (std::vector<QString>{"SCORE", "MAXSCORE"}));
    }
}

}  // namespace
