/*
 * Builds the files of a QTI 2.1 package in memory: one item per sentence, a test that refers to
 * the items, and a manifest that lists them all. Items are made first, and the identifier and path
 * of each are kept in an ItemFile, from which the test and the manifest then take their
 * references. Within an item, the response declarations, the interactions and the scoring are tied
 * together by identifiers computed from the positions of blanks and choices, so these functions
 * must keep counting alike. The finished files are handed to zipArchive as one list.
 */
#include "exchange/qti_package.h"

#include "bank/generator.h"
#include "exchange/xml_text.h"

#include <QCryptographicHash>
#include <QXmlStreamWriter>

#include <algorithm>

namespace quorvel::exchange {
namespace {

// Each schema constant is the second half of an xsi:schemaLocation pair: the namespace, a blank,
// then the place of its schema.
const QString kQtiNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imsqti_v2p1");
const QString kQtiSchema =
    QStringLiteral("http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd");
const QString kPackageNamespace = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1");
const QString kPackageSchema = QStringLiteral("http://www.imsglobal.org/xsd/imscp_v1p1.xsd");
const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// How one file of the package is referred to. The identifier must be the same in the file itself,
// in the test and in the manifest; href is the path inside the zip. The test file is described by
// one as well.
struct ItemFile {
    QString identifier;
    QString href;
};

// Two is the least width, not a limit: 3 becomes "03", and 100 stays "100".
QString number2(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Identifiers carry a digest of the sentences, so that two different quizzes imported into
// one platform never share one.
QString quizTag(const Quiz& quiz)
{
    // The title, the sentences and the choices go into the digest in order, with no random or time
    // value, so exporting an unchanged quiz again gives the same tag. Choices count in the order
    // they stand in.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::fromStdString(quiz.title));
    for (const auto& version : quiz.versions) {
        for (const auto& sentence : version) {
            hash.addData(QByteArray::fromStdString(sentence.sentence));
            for (const auto& blank : sentence.blanks) {
                for (const auto& choice : blank.choices)
                    hash.addData(QByteArray::fromStdString(choice));
            }
        }
    }
    // Twelve hex digits keep 48 bits of the digest. The prefix also makes the identifier start
    // with a letter, since a digest may start with a digit, which a QTI identifier must not.
    return QStringLiteral("quorvel-") + QString::fromLatin1(hash.result().toHex().left(12));
}

// Leaves the root element open with its start tag unfinished, so callers must add their own
// attributes before writing a child. The namespaces are declared before the element is started,
// which makes the writer put them on the root.
void startQtiDocument(QXmlStreamWriter& xml, const QString& root)
{
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kQtiNamespace);
    xml.writeNamespace(kSchemaInstance, QStringLiteral("xsi"));
    xml.writeStartElement(kQtiNamespace, root);
    xml.writeAttribute(kSchemaInstance, QStringLiteral("schemaLocation"),
                       kQtiNamespace + u' ' + kQtiSchema);
}

// Counts from 1: blank 0 is RESPONSE_1. The declaration, the interaction and the scoring of a
// blank find each other by this name alone.
QString responseId(std::size_t blank)
{
    return QStringLiteral("RESPONSE_%1").arg(blank + 1);
}

// Unique within the item, as the identifiers of choices must be, over all its blanks.
QString choiceId(std::size_t blank, std::size_t choice)
{
    // The blank's number is part of it: CHOICE_2_1 is the first choice of the second blank.
    return QStringLiteral("CHOICE_%1_%2").arg(blank + 1).arg(choice + 1);
}

// The key a blank's correct answer maps from: the text itself, or its choice's identifier.
QString correctKey(const QuizBlank& blank, std::size_t index)
{
    if (blank.choices.empty()) return xmlText(blank.answer);
    // The answer must be among the choices in exactly this spelling, as the position found becomes
    // the identifier. choicesFor sees to the spelling by putting the answer itself in place of the
    // option that matches it in lower case.
    const auto at = std::find(blank.choices.begin(), blank.choices.end(), blank.answer);
    return choiceId(index, static_cast<std::size_t>(at - blank.choices.begin()));
}

// The other keys worth the point: the bank's alternatives, typed or among the choices.
std::vector<QString> alternativeKeys(const QuizBlank& blank, std::size_t index)
{
    // With choices, an alternative that is not offered gets no key, because there is no identifier
    // a learner could select for it.
    std::vector<QString> keys;
    for (const auto& alternative : blank.alternatives) {
        if (blank.choices.empty()) {
            keys.push_back(xmlText(alternative));
            continue;
        }
        const auto at = std::find(blank.choices.begin(), blank.choices.end(), alternative);
        if (at != blank.choices.end())
            keys.push_back(choiceId(index, static_cast<std::size_t>(at - blank.choices.begin())));
    }
    return keys;
}

// Attributes written after writeEmptyElement still belong to that element, so nothing may come
// between these calls. Each key is worth one point.
void writeMapEntry(QXmlStreamWriter& xml, const QString& key)
{
    xml.writeEmptyElement(QStringLiteral("mapEntry"));
    xml.writeAttribute(QStringLiteral("mapKey"), key);
    xml.writeAttribute(QStringLiteral("mappedValue"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("caseSensitive"), QStringLiteral("false"));
}

// Typed gaps compare strings, gaps with choices compare identifiers, and the keys from correctKey
// and alternativeKeys follow the same distinction. The mapping does the scoring: with the answer
// "at" and the alternative "by", either gives 1, and any other response falls back to the default
// of 0.
void writeResponseDeclaration(QXmlStreamWriter& xml, const QuizBlank& blank, std::size_t index)
{
    xml.writeStartElement(QStringLiteral("responseDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), responseId(index));
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), blank.choices.empty()
                                                       ? QStringLiteral("string")
                                                       : QStringLiteral("identifier"));
    xml.writeStartElement(QStringLiteral("correctResponse"));
    xml.writeTextElement(QStringLiteral("value"), correctKey(blank, index));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("mapping"));
    xml.writeAttribute(QStringLiteral("defaultValue"), QStringLiteral("0"));
    writeMapEntry(xml, correctKey(blank, index));
    for (const auto& key : alternativeKeys(blank, index))
        writeMapEntry(xml, key);
    xml.writeEndElement();
    xml.writeEndElement();
}

// The modal feedback appears when the outcome FEEDBACK holds the value RULES. Declaration,
// processing and feedback element all use these two constants, so that the names cannot drift
// apart.
const QString kFeedbackOutcome = QStringLiteral("FEEDBACK");
const QString kRulesFeedback = QStringLiteral("RULES");

// One blank with a rule is enough. itemXml asks once and lets the result decide all three parts of
// the feedback, which are of use only together.
bool namesRules(const QuizSentence& sentence)
{
    return std::any_of(sentence.blanks.begin(), sentence.blanks.end(),
                       [](const QuizBlank& blank) { return blank.rule != nullptr; });
}

// No default value is given, so the outcome stays unset, and the feedback hidden, until response
// processing sets it.
void writeFeedbackOutcome(QXmlStreamWriter& xml)
{
    xml.writeEmptyElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), kFeedbackOutcome);
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
}

// Shown once the attempt is scored: each blank's answer with its rule.
void writeRulesFeedback(QXmlStreamWriter& xml, const QuizSentence& sentence)
{
    // Blanks without a rule are skipped, so there may be fewer paragraphs than blanks. Answers are
    // put in lower case because one that opens the sentence may be capitalised.
    xml.writeStartElement(QStringLiteral("modalFeedback"));
    xml.writeAttribute(QStringLiteral("outcomeIdentifier"), kFeedbackOutcome);
    xml.writeAttribute(QStringLiteral("identifier"), kRulesFeedback);
    xml.writeAttribute(QStringLiteral("showHide"), QStringLiteral("show"));
    xml.writeAttribute(QStringLiteral("title"), QStringLiteral("Rules"));
    for (const auto& blank : sentence.blanks) {
        if (blank.rule)
            xml.writeTextElement(QStringLiteral("p"), xmlText(bank::lowerCased(blank.answer) +
                                                              " - " + ruleFeedback(*blank.rule)));
    }
    xml.writeEndElement();
}

// The value is a whole number although the type is float: SCORE starts at 0, and MAXSCORE holds
// the number of blanks.
void writeFloatOutcome(QXmlStreamWriter& xml, const QString& identifier, std::size_t value)
{
    xml.writeStartElement(QStringLiteral("outcomeDeclaration"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("cardinality"), QStringLiteral("single"));
    xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("float"));
    xml.writeStartElement(QStringLiteral("defaultValue"));
    xml.writeTextElement(QStringLiteral("value"), QString::number(value));
    xml.writeEndElement();
    xml.writeEndElement();
}

// Writes a blank's place in the running text: a box to type in when it has no choices, otherwise a
// list to pick from. The expected length matters only to the box.
void writeInteraction(QXmlStreamWriter& xml, const QuizBlank& blank, std::size_t index,
                      int expectedLength)
{
    if (blank.choices.empty()) {
        xml.writeEmptyElement(QStringLiteral("textEntryInteraction"));
        xml.writeAttribute(QStringLiteral("responseIdentifier"), responseId(index));
        xml.writeAttribute(QStringLiteral("expectedLength"), QString::number(expectedLength));
        return;
    }
    xml.writeStartElement(QStringLiteral("inlineChoiceInteraction"));
    xml.writeAttribute(QStringLiteral("responseIdentifier"), responseId(index));
    // The platform may show the choices in another order. Scoring is unaffected, as it goes by
    // identifier and not by position.
    xml.writeAttribute(QStringLiteral("shuffle"), QStringLiteral("true"));
    for (std::size_t choice = 0; choice < blank.choices.size(); ++choice) {
        xml.writeStartElement(QStringLiteral("inlineChoice"));
        xml.writeAttribute(QStringLiteral("identifier"), choiceId(index, choice));
        xml.writeCharacters(xmlText(blank.choices[choice]));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The score is the sum of the mapped responses, each 0 or 1: with three blanks and two right
// answers SCORE is 2, against a MAXSCORE of 3.
void writeResponseProcessing(QXmlStreamWriter& xml, std::size_t blanks, bool feedback)
{
    xml.writeStartElement(QStringLiteral("responseProcessing"));
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeStartElement(QStringLiteral("sum"));
    for (std::size_t blank = 0; blank < blanks; ++blank) {
        xml.writeEmptyElement(QStringLiteral("mapResponse"));
        xml.writeAttribute(QStringLiteral("identifier"), responseId(blank));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    // Set whatever the score is, so the rules appear after wrong answers as well as right ones.
    if (feedback) {
        xml.writeStartElement(QStringLiteral("setOutcomeValue"));
        xml.writeAttribute(QStringLiteral("identifier"), kFeedbackOutcome);
        xml.writeStartElement(QStringLiteral("baseValue"));
        xml.writeAttribute(QStringLiteral("baseType"), QStringLiteral("identifier"));
        xml.writeCharacters(kRulesFeedback);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// The parts follow the order the QTI schema prescribes: response declarations, outcome
// declarations, body, response processing, modal feedback. Moving one of them makes the item
// invalid.
QByteArray itemXml(const QuizSentence& sentence, const QString& identifier, const QString& title,
                   int expectedLength)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startQtiDocument(xml, QStringLiteral("assessmentItem"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("title"), title);
    xml.writeAttribute(QStringLiteral("adaptive"), QStringLiteral("false"));
    xml.writeAttribute(QStringLiteral("timeDependent"), QStringLiteral("false"));
    for (std::size_t blank = 0; blank < sentence.blanks.size(); ++blank)
        writeResponseDeclaration(xml, sentence.blanks[blank], blank);
    writeFloatOutcome(xml, QStringLiteral("SCORE"), 0);
    writeFloatOutcome(xml, QStringLiteral("MAXSCORE"), sentence.blanks.size());
    const bool feedback = namesRules(sentence);
    if (feedback) writeFeedbackOutcome(xml);
    xml.writeStartElement(QStringLiteral("itemBody"));
    // The sentence's paragraph on one line: no indentation among its words.
    xml.writeStartElement(QStringLiteral("p"));
    // Switched off only once the paragraph is open, and on again only after it is closed; line
    // breaks added in between would show up as blanks around the gaps.
    xml.setAutoFormatting(false);
    for (std::size_t i = 0; i < sentence.texts.size(); ++i) {
        xml.writeCharacters(xmlText(sentence.texts[i]));
        if (i < sentence.blanks.size())
            writeInteraction(xml, sentence.blanks[i], i, expectedLength);
    }
    xml.writeEndElement();
    xml.setAutoFormatting(true);
    xml.writeEndElement();
    // Takes the same flag that decided the declaration, because an outcome must be declared before
    // it can be set.
    writeResponseProcessing(xml, sentence.blanks.size(), feedback);
    if (feedback) writeRulesFeedback(xml, sentence);
    xml.writeEndDocument();
    return bytes;
}

// Leaves the section open for the caller to fill and close. testXml nests the sections of the
// versions inside one opened here.
void startSection(QXmlStreamWriter& xml, const QString& identifier, const QString& title,
                  bool visible)
{
    xml.writeStartElement(QStringLiteral("assessmentSection"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("title"), title);
    xml.writeAttribute(QStringLiteral("visible"),
                       visible ? QStringLiteral("true") : QStringLiteral("false"));
}

// The section only points to its items. The test lies at the root of the package, so a path such
// as items/v01-01.xml holds for the test and the manifest alike.
void writeSection(QXmlStreamWriter& xml, const QString& identifier, const QString& title,
                  const std::vector<ItemFile>& items)
{
    startSection(xml, identifier, title, true);
    for (const auto& item : items) {
        xml.writeEmptyElement(QStringLiteral("assessmentItemRef"));
        xml.writeAttribute(QStringLiteral("identifier"), item.identifier);
        xml.writeAttribute(QStringLiteral("href"), item.href);
    }
    xml.writeEndElement();
}

// Describes the test as a single part with a section per version, then adds up the points. The
// versions must be those collected while the items were written, or the references lead nowhere.
QByteArray testXml(const Quiz& quiz, const QString& identifier,
                   const std::vector<std::vector<ItemFile>>& versions)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startQtiDocument(xml, QStringLiteral("assessmentTest"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("title"), xmlText(quiz.title));
    writeFloatOutcome(xml, QStringLiteral("SCORE"), 0);
    xml.writeStartElement(QStringLiteral("testPart"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("part"));
    xml.writeAttribute(QStringLiteral("navigationMode"), QStringLiteral("nonlinear"));
    xml.writeAttribute(QStringLiteral("submissionMode"), QStringLiteral("simultaneous"));
    // Several versions are the choices of one section that gives each candidate one of them.
    const bool several = versions.size() > 1;
    if (several) {
        startSection(xml, QStringLiteral("versions"), QStringLiteral("Versions"), false);
        // The selection has to come before the sections it chooses from. The wrapping section is
        // not visible, so candidates see only the version they were given.
        xml.writeEmptyElement(QStringLiteral("selection"));
        xml.writeAttribute(QStringLiteral("select"), QStringLiteral("1"));
    }
    for (std::size_t version = 0; version < versions.size(); ++version) {
        writeSection(xml, QStringLiteral("version-") + number2(static_cast<int>(version) + 1),
                     QStringLiteral("Version %1").arg(version + 1), versions[version]);
    }
    // Closes the wrapping section, which was opened only if there are several versions; the same
    // condition must guard both places.
    if (several) xml.writeEndElement();
    xml.writeEndElement();
    // The test's SCORE is the sum of the SCORE of the items in the candidate's session, so
    // versions that were not selected add nothing.
    xml.writeStartElement(QStringLiteral("outcomeProcessing"));
    xml.writeStartElement(QStringLiteral("setOutcomeValue"));
    xml.writeAttribute(QStringLiteral("identifier"), QStringLiteral("SCORE"));
    xml.writeStartElement(QStringLiteral("sum"));
    xml.writeEmptyElement(QStringLiteral("testVariables"));
    xml.writeAttribute(QStringLiteral("variableIdentifier"), QStringLiteral("SCORE"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// The href appears twice, as the resource's entry point and as its one file. Dependencies are
// references by identifier; the test names every item this way, while items pass an empty list.
void writeResource(QXmlStreamWriter& xml, const QString& identifier, const QString& type,
                   const QString& href, const std::vector<std::vector<ItemFile>>& dependencies)
{
    xml.writeStartElement(QStringLiteral("resource"));
    xml.writeAttribute(QStringLiteral("identifier"), identifier);
    xml.writeAttribute(QStringLiteral("type"), type);
    xml.writeAttribute(QStringLiteral("href"), href);
    xml.writeEmptyElement(QStringLiteral("file"));
    xml.writeAttribute(QStringLiteral("href"), href);
    for (const auto& version : dependencies) {
        for (const auto& item : version) {
            xml.writeEmptyElement(QStringLiteral("dependency"));
            xml.writeAttribute(QStringLiteral("identifierref"), item.identifier);
        }
    }
    xml.writeEndElement();
}

// Lists the test first and then each item as a resource of its own. An item needs both its
// resource and the test's dependency on it, and the two are matched by identifier.
QByteArray manifestXml(const QString& tag, const ItemFile& test,
                       const std::vector<std::vector<ItemFile>>& versions)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(kPackageNamespace);
    xml.writeNamespace(kSchemaInstance, QStringLiteral("xsi"));
    xml.writeStartElement(kPackageNamespace, QStringLiteral("manifest"));
    xml.writeAttribute(QStringLiteral("identifier"), tag + QStringLiteral("-manifest"));
    xml.writeAttribute(kSchemaInstance, QStringLiteral("schemaLocation"),
                       kPackageNamespace + u' ' + kPackageSchema);
    xml.writeStartElement(QStringLiteral("metadata"));
    xml.writeTextElement(QStringLiteral("schema"), QStringLiteral("QTIv2.1 Package"));
    xml.writeTextElement(QStringLiteral("schemaversion"), QStringLiteral("1.0.0"));
    xml.writeEndElement();
    // The packaging schema requires this element even though the package defines no organization.
    xml.writeEmptyElement(QStringLiteral("organizations"));
    xml.writeStartElement(QStringLiteral("resources"));
    writeResource(xml, test.identifier, QStringLiteral("imsqti_test_xmlv2p1"), test.href, versions);
    for (const auto& version : versions) {
        for (const auto& item : version)
            writeResource(xml, item.identifier, QStringLiteral("imsqti_item_xmlv2p1"), item.href,
                          {});
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

}  // namespace

// Items are collected apart from the final list because the manifest and the test, which go before
// them, can only be written once every item has its identifier and path. Sentence 3 of version 1
// gets the name v01-03, the path items/v01-03.xml and an identifier made of the tag and that name.
std::vector<ZipEntry> qtiPackageFiles(const Quiz& quiz)
{
    const auto tag = quizTag(quiz);
    const int expectedLength = gapWidth(quiz);
    std::vector<ZipEntry> items;
    std::vector<std::vector<ItemFile>> versions;
    for (std::size_t version = 0; version < quiz.versions.size(); ++version) {
        const auto& sentences = quiz.versions[version];
        // The reference stays valid through the inner loop, since versions grows only at the start
        // of the next round.
        auto& files = versions.emplace_back();
        for (std::size_t number = 1; number <= sentences.size(); ++number) {
            const auto name = QStringLiteral("v%1-%2").arg(number2(static_cast<int>(version) + 1),
                                                           number2(static_cast<int>(number)));
            const ItemFile file{tag + u'-' + name, QStringLiteral("items/%1.xml").arg(name)};
            const auto title = xmlText(questionName(sentences[number - 1], static_cast<int>(number),
                                                    static_cast<int>(sentences.size())));
            // The entry's path in the zip is the same href the manifest and the test use, so the
            // two cannot differ.
            items.push_back({file.href, itemXml(sentences[number - 1], file.identifier, title,
                                                expectedLength)});
            files.push_back(file);
        }
    }
    const ItemFile test{tag + QStringLiteral("-test"), QStringLiteral("test.xml")};
    std::vector<ZipEntry> entries;
    entries.push_back({QStringLiteral("imsmanifest.xml"), manifestXml(tag, test, versions)});
    entries.push_back({test.href, testXml(quiz, test.identifier, versions)});
    // The items are moved, not copied, as their contents are not needed here again.
    for (auto& item : items)
        entries.push_back(std::move(item));
    return entries;
}

Result<QByteArray> qtiPackage(const Quiz& quiz)
{
    return zipArchive(qtiPackageFiles(quiz));
}

}  // namespace quorvel::exchange
