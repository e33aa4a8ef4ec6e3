// The usage rules of the built-in bank. Names, hints and explanations are
// marked for translation; the window looks them up in the "Rule" context.
// QT_TRANSLATE_NOOP is written out each time: lupdate does not see through a
// macro of our own.
#include "bank/rules.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace quorvel::bank {
namespace {

// Keeps the built-in usage rules as one constant table and converts between topics and their text
// keys. Callers reach the table in two ways: builtInRules() gives a view of the whole of it, and
// builtInRule() finds a single entry by its key and gives its address. Both lead to the same
// objects, so a rule can be compared by pointer and its index worked out from the start of the
// table, as orderOf() in bank/topic_counts.cpp does. topicKey() holds the spelling of each topic
// and topicOfKey() searches those spellings, so both directions share one source. The table is
// constant, so no call has to come before another.
constexpr std::array kRules{
    // Time
    Rule{"time-clock", Topic::Time,
         //: A rule's name; the English examples after it are not translated.
         QT_TRANSLATE_NOOP("Rule", "clock times and points in time"),
         //: A hint: what the blank asks for, without naming the preposition.
         QT_TRANSLATE_NOOP("Rule", "a clock time or another point in time"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "At stands before clock times, meals, festivals and other points in time, such "
             "as noon, night, the end of the week or the age of ten."),
         "at 5 o'clock, at night, at Christmas, at the end of May"},
    Rule{"time-day", Topic::Time, QT_TRANSLATE_NOOP("Rule", "days and dates"),
         QT_TRANSLATE_NOOP("Rule", "a day or a date"),
         QT_TRANSLATE_NOOP("Rule", "On stands before days, dates and special days."),
         "on Monday, on 5 May, on my birthday"},
    Rule{
        "time-period", Topic::Time,
        QT_TRANSLATE_NOOP("Rule", "months, years, seasons and parts of the day"),
        QT_TRANSLATE_NOOP("Rule", "a month, a year, a season, a century or a part of the day"),
        QT_TRANSLATE_NOOP(
            "Rule", "In stands before months, years, seasons, centuries and the parts of the day."),
        "in May, in 1996, in the morning"},
    Rule{"time-duration", Topic::Time, QT_TRANSLATE_NOOP("Rule", "how long or how far"),
         QT_TRANSLATE_NOOP("Rule", "a length of time or a distance"),
         QT_TRANSLATE_NOOP("Rule", "For says how long something lasts or how far it goes."),
         "for two hours, for a year, for two miles"},
    Rule{"time-since", Topic::Time, QT_TRANSLATE_NOOP("Rule", "since a point in the past"),
         QT_TRANSLATE_NOOP("Rule", "the point in the past when it began"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Since gives the point in the past from which something has gone on until now."),
         "since 1996, since Monday"},
    Rule{"time-during", Topic::Time, QT_TRANSLATE_NOOP("Rule", "within a period or an event"),
         QT_TRANSLATE_NOOP("Rule", "something that happens inside a period or an event"),
         QT_TRANSLATE_NOOP("Rule",
                           "During says that something happens within a period or an event."),
         "during the summer, during the film"},
    Rule{"time-deadline", Topic::Time, QT_TRANSLATE_NOOP("Rule", "a deadline"),
         QT_TRANSLATE_NOOP("Rule", "the latest time: not later than"),
         QT_TRANSLATE_NOOP("Rule", "By gives the latest time: not later than then."),
         "by Friday, by 8 o'clock"},
    Rule{
        "time-until", Topic::Time, QT_TRANSLATE_NOOP("Rule", "up to a time"),
        QT_TRANSLATE_NOOP("Rule", "the time when something stops"),
        QT_TRANSLATE_NOOP("Rule", "Until says that something goes on up to a time and then stops."),
        "until midnight, until I finish"},
    Rule{"time-span", Topic::Time, QT_TRANSLATE_NOOP("Rule", "the start and end of a span"),
         QT_TRANSLATE_NOOP("Rule", "where a span of time begins or ends"),
         QT_TRANSLATE_NOOP("Rule", "From gives the start of a span of time, to or until its end."),
         "from May to June, from 9 until 5"},
    Rule{"time-order", Topic::Time, QT_TRANSLATE_NOOP("Rule", "earlier or later"),
         QT_TRANSLATE_NOOP("Rule", "earlier or later than something else"),
         QT_TRANSLATE_NOOP("Rule",
                           "Before and after place one event earlier or later than another."),
         "before lunch, after the film"},
    Rule{"time-within", Topic::Time, QT_TRANSLATE_NOOP("Rule", "before a length of time is over"),
         QT_TRANSLATE_NOOP("Rule", "a length of time from now, or not longer than it"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "In and within say when a length of time from now is over, or that something "
             "takes no longer."),
         "in ten minutes, within a week"},
    // Place
    Rule{"place-point", Topic::Place,
         QT_TRANSLATE_NOOP("Rule", "a point or a place where something happens"),
         QT_TRANSLATE_NOOP("Rule", "a point, or a place seen as a point"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "At stands before a point, an address, or a place where people do something, "
             "such as a station, a school or a party."),
         "at the station, at the door, at school"},
    Rule{"place-surface", Topic::Place, QT_TRANSLATE_NOOP("Rule", "on a surface or a line"),
         QT_TRANSLATE_NOOP("Rule", "touching a surface or along a line"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "On says that something touches a surface, lies along a line such as a road, "
             "a river or a page, or is aboard a bus, a train, a plane or a ship."),
         "on the table, on the wall, on page 4, on the bus"},
    Rule{"place-inside", Topic::Place, QT_TRANSLATE_NOOP("Rule", "inside an area or a container"),
         QT_TRANSLATE_NOOP("Rule", "inside an area, a building or a container"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "In says that something is inside an area, a building, a container, a picture "
             "or a group such as a team or the army."),
         "in the box, in London, in the kitchen"},
    Rule{
        "place-level", Topic::Place, QT_TRANSLATE_NOOP("Rule", "higher or lower"),
        QT_TRANSLATE_NOOP("Rule", "higher or lower than something"),
        QT_TRANSLATE_NOOP("Rule",
                          "Above, over, below and under say that something is higher or lower than "
                          "something else."),
        "above the door, under the table, below zero"},
    Rule{"place-near", Topic::Place, QT_TRANSLATE_NOOP("Rule", "beside, near, in front or behind"),
         QT_TRANSLATE_NOOP("Rule", "close to something, or on one of its sides"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Near, by, next to, beside, opposite, around, behind and in front of place "
             "something close to something else."),
         "near the sea, next to me, behind the door"},
    Rule{"place-among", Topic::Place, QT_TRANSLATE_NOOP("Rule", "between or among"),
         QT_TRANSLATE_NOOP("Rule", "in the middle of two things, or of many"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Between places something in the middle of two things, among in the middle of "
             "many; both also say with whom something is shared."),
         "between two chairs, among the trees"},
    Rule{"place-enclosed", Topic::Place, QT_TRANSLATE_NOOP("Rule", "inside or outside a limit"),
         QT_TRANSLATE_NOOP("Rule", "on one side of a wall or a limit"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Inside, outside, within and beyond say on which side of a wall or a limit "
             "something is."),
         "inside the house, outside the city, beyond the hills"},
    // Movement
    Rule{"move-to", Topic::Movement, QT_TRANSLATE_NOOP("Rule", "where to"),
         QT_TRANSLATE_NOOP("Rule", "the place a movement ends at, or its direction"),
         QT_TRANSLATE_NOOP(
             "Rule", "To gives the place a movement ends at; towards gives only its direction."),
         "go to school, walk towards the sea"},
    Rule{"move-from", Topic::Movement, QT_TRANSLATE_NOOP("Rule", "where from"),
         QT_TRANSLATE_NOOP("Rule", "the place a movement starts, or the source of something"),
         QT_TRANSLATE_NOOP(
             "Rule", "From gives the place a movement starts from, or where something comes from."),
         "come from Spain, leave from platform 4, a letter from my bank"},
    Rule{"move-in-out", Topic::Movement, QT_TRANSLATE_NOOP("Rule", "going in, out, on or off"),
         QT_TRANSLATE_NOOP("Rule", "entering or leaving a space or a surface"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Into and onto say that a movement enters a space or a surface; out of and off "
             "that it leaves one."),
         "jump into the water, get off the bus"},
    Rule{"move-path", Topic::Movement, QT_TRANSLATE_NOOP("Rule", "the way something goes"),
         QT_TRANSLATE_NOOP("Rule", "the path a movement takes"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Across, through, along, past, over, around, up and down describe the path a "
             "movement takes."),
         "across the road, through the tunnel, down the hill"},
    // Dependent
    Rule{"dep-verb", Topic::Dependent, QT_TRANSLATE_NOOP("Rule", "verb and preposition"),
         QT_TRANSLATE_NOOP("Rule", "the verb before it needs a particular preposition"),
         QT_TRANSLATE_NOOP("Rule", "The verb decides the preposition: learn the pair."),
         "depend on, listen to, wait for"},
    Rule{"dep-adjective", Topic::Dependent, QT_TRANSLATE_NOOP("Rule", "adjective and preposition"),
         QT_TRANSLATE_NOOP("Rule", "the adjective before it needs a particular preposition"),
         QT_TRANSLATE_NOOP("Rule", "The adjective decides the preposition: learn the pair."),
         "interested in, good at, afraid of"},
    Rule{"dep-noun", Topic::Dependent, QT_TRANSLATE_NOOP("Rule", "noun and preposition"),
         QT_TRANSLATE_NOOP("Rule", "the noun before it needs a particular preposition"),
         QT_TRANSLATE_NOOP("Rule", "The noun decides the preposition: learn the pair."),
         "reason for, interest in, increase in"},
    Rule{"dep-phrasal", Topic::Dependent, QT_TRANSLATE_NOOP("Rule", "phrasal verbs"),
         QT_TRANSLATE_NOOP("Rule", "a verb whose meaning changes with the small word after it"),
         QT_TRANSLATE_NOOP("Rule",
                           "A phrasal verb has its own meaning with its particle: learn the pair."),
         "look after, give up, get on with"},
    // Fixed phrases
    Rule{"phrase-means", Topic::Phrase,
         QT_TRANSLATE_NOOP("Rule", "means of transport and communication"),
         QT_TRANSLATE_NOOP("Rule", "how someone travels or sends something"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "By stands before a means of transport or communication without an article; "
             "on foot is the exception."),
         "by bus, by email, on foot"},
    Rule{"phrase-fixed", Topic::Phrase, QT_TRANSLATE_NOOP("Rule", "fixed expressions"),
         QT_TRANSLATE_NOOP("Rule", "a fixed expression, learned whole"),
         QT_TRANSLATE_NOOP("Rule",
                           "The preposition belongs to a fixed expression: learn it as a whole."),
         "at least, in time, on purpose, by heart"},
    // Other
    Rule{"other-agent", Topic::Other, QT_TRANSLATE_NOOP("Rule", "who does it"),
         QT_TRANSLATE_NOOP("Rule", "who or what does the action"),
         QT_TRANSLATE_NOOP("Rule",
                           "By names who or what does the action, after a passive verb or a work."),
         "written by Orwell, a film by Chaplin"},
    Rule{"other-with", Topic::Other, QT_TRANSLATE_NOOP("Rule", "tool, company or feature"),
         QT_TRANSLATE_NOOP("Rule", "what is used, what someone has or wears, or who is along"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "With names the tool used, a feature someone has, or who is along; in names "
             "what someone wears."),
         "cut with a knife, a girl with red hair, with a friend, the man in the grey suit"},
    Rule{
        "other-method", Topic::Other, QT_TRANSLATE_NOOP("Rule", "the way it is done"),
        QT_TRANSLATE_NOOP("Rule", "how something is done"),
        QT_TRANSLATE_NOOP("Rule", "By with a verb in -ing or a method says how something is done."),
        "by working hard, by telepathy"},
    Rule{
        "other-purpose", Topic::Other, QT_TRANSLATE_NOOP("Rule", "purpose or receiver"),
        QT_TRANSLATE_NOOP("Rule", "who receives it, or its purpose"),
        QT_TRANSLATE_NOOP("Rule", "For names who receives something, or the purpose of something."),
        "a present for you, a knife for bread"},
    Rule{"other-topic", Topic::Other, QT_TRANSLATE_NOOP("Rule", "what it is about"),
         QT_TRANSLATE_NOOP("Rule", "the subject of something"),
         QT_TRANSLATE_NOOP("Rule", "About and on give the subject of a talk, a book or a thought."),
         "a book about birds, a talk on climate"},
    Rule{"other-like", Topic::Other, QT_TRANSLATE_NOOP("Rule", "likeness or role"),
         QT_TRANSLATE_NOOP("Rule", "a likeness, or the role something has"),
         QT_TRANSLATE_NOOP("Rule",
                           "Like compares with something similar; as gives a role or a function."),
         "like a child, work as a teacher"},
    Rule{
        "other-of", Topic::Other, QT_TRANSLATE_NOOP("Rule", "part, amount or belonging"),
        QT_TRANSLATE_NOOP("Rule", "a part, an amount, or what something belongs to"),
        QT_TRANSLATE_NOOP("Rule", "Of links a part, an amount or a feature to what it belongs to."),
        "the end of the film, a cup of tea"},
    Rule{"other-cause", Topic::Other, QT_TRANSLATE_NOOP("Rule", "reason or cause"),
         QT_TRANSLATE_NOOP("Rule", "the reason something happens"),
         QT_TRANSLATE_NOOP("Rule", "Because of, due to and from give the cause of something."),
         "because of the rain, tired from work"},
    Rule{"other-against", Topic::Other, QT_TRANSLATE_NOOP("Rule", "for or against"),
         QT_TRANSLATE_NOOP("Rule", "pressing on, hitting or opposing something, or supporting it"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Against says that something presses on or hits something, or that someone "
             "opposes it; for that they support it."),
         "lean against the wall, vote against the plan, play against France"},
    Rule{"other-except", Topic::Other, QT_TRANSLATE_NOOP("Rule", "exception or contrast"),
         QT_TRANSLATE_NOOP("Rule", "something left out, or true all the same"),
         QT_TRANSLATE_NOOP(
             "Rule",
             "Except and apart from leave something out; despite says that something is "
             "true all the same."),
         "everyone except me, despite the rain"},
    Rule{"other-measure", Topic::Other, QT_TRANSLATE_NOOP("Rule", "amounts and measures"),
         QT_TRANSLATE_NOOP("Rule", "an amount, a rate or a measure"),
         QT_TRANSLATE_NOOP(
             "Rule", "By, at, over, under and per give amounts, speeds, differences and rates."),
         "rise by 5%, over 100 people, paid by the hour"},
};

}  // namespace

// The returned view refers to a string literal, so it stays valid for the whole run and the caller
// need not copy it. These spellings are what topicOfKey() accepts and what blankListing() writes
// in its topic column, so changing one alters both at once, and text written with the old spelling
// would no longer be recognised. Each topic needs a spelling of its own: with two alike,
// topicOfKey() would give whichever comes first in kTopics for both.
std::string_view topicKey(Topic topic)
{
    // No default label stands here, so a compiler that checks switches over enumerations can warn
    // when a topic is added to the enum without a case. With a default, the new topic would
    // quietly take the spelling "other".
    switch (topic) {
        case Topic::Time:
            return "time";
        case Topic::Place:
            return "place";
        case Topic::Movement:
            return "movement";
        case Topic::Dependent:
            return "dependent";
        case Topic::Phrase:
            return "phrase";
        case Topic::Other:
            break;
    }
    // Reached for Topic::Other and also for a number cast to Topic that matches no enumerator,
    // such as 6 when the enumerators run from 0 to 5. Standing outside the switch, it gives the
    // function a result on every path.
    return "other";
}

// Reverses topicKey() by trying the topics in turn, so there is no second table of spellings to
// keep in step. A match must be exact: "place" gives Topic::Place, while "Place" and "place-near"
// give no topic, since case is not adjusted and a shared beginning does not count.
std::optional<Topic> topicOfKey(std::string_view key)
{
    // Only topics listed in kTopics can be found, so a new topic has to go into the enum, the
    // switch of topicKey() and that array. Left out of the array, its key would be refused
    // although topicKey() still gives it. Left out of the switch, it would be spelled "other", and
    // reading that back would give Topic::Other as long as that comes earlier in the array.
    for (const auto topic : kTopics) {
        // Compares characters, not addresses, so the key may come from any buffer and need not end
        // in a zero byte. For "movement" the loop passes Time and Place and returns at the third
        // topic.
        if (topicKey(topic) == key) return topic;
    }
    // An unknown key gives an empty result rather than Topic::Other, because "other" is itself a
    // valid key. The caller can thus tell a misspelt topic from one that was meant.
    return std::nullopt;
}

// Hands out a view of the table, not a copy. The entries live as long as the program, so pointers
// taken from the span may be kept. orderOf() subtracts data() from a rule's address to get its
// place in the listing, which works only for pointers into this one array: a copied Rule has the
// same key but no position.
std::span<const Rule> builtInRules()
{
    // The span carries the array's length with it, so callers follow without change when the table
    // grows.
    return kRules;
}

// Gives an address inside kRules, or null when no entry has the key, so the caller must test the
// result before reading through it and must not delete it. Rules a bank defines for itself are not
// searched. orderOf() relies on this to tell the two kinds apart: it looks up a rule's key and
// checks that the same address comes back, so a bank's own rule is not taken for a built-in one
// even if their keys are equal.
const Rule* builtInRule(std::string_view key)
{
    // Scans from the front, which leaves the table free to stand in listing order instead of being
    // sorted by key. "time-day" stops at index 1 after one miss; "time" runs to the end, since the
    // whole key has to match. The lambda copies the view, not its characters, and is used only
    // during this call, so the caller's text need not last longer.
    const auto found =
        std::find_if(kRules.begin(), kRules.end(), [key](const Rule& r) { return r.key == key; });
    // The end test has to come first, since there is no element to dereference there. Taking the
    // address of the dereferenced iterator gives a plain pointer whatever type the library uses
    // for array iterators.
    return found == kRules.end() ? nullptr : &*found;
}

}  // namespace quorvel::bank
