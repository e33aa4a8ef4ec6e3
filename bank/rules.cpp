// The usage rules of the built-in bank. Names, hints and explanations are
// marked for translation; the window looks them up in the "Rule" context.
#include "bank/rules.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace quorvel::bank {
namespace {

#define RULE_TEXT(text) QT_TRANSLATE_NOOP("Rule", text)

constexpr std::array kRules{
    // Time
    Rule{"time-clock", Topic::Time,
         //: A rule's name; the English examples after it are not translated.
         RULE_TEXT("clock times and points in time"),
         //: A hint: what the blank asks for, without naming the preposition.
         RULE_TEXT("a clock time or another point in time"),
         RULE_TEXT("At stands before clock times, meals, festivals and other points in time, such "
                   "as noon, night, the end of the week or the age of ten."),
         "at 5 o'clock, at night, at Christmas, at the end of May"},
    Rule{"time-day", Topic::Time, RULE_TEXT("days and dates"), RULE_TEXT("a day or a date"),
         RULE_TEXT("On stands before days, dates and special days."),
         "on Monday, on 5 May, on my birthday"},
    Rule{"time-period", Topic::Time, RULE_TEXT("months, years, seasons and parts of the day"),
         RULE_TEXT("a month, a year, a season, a century or a part of the day"),
         RULE_TEXT("In stands before months, years, seasons, centuries and the parts of the day."),
         "in May, in 1996, in the morning"},
    Rule{"time-duration", Topic::Time, RULE_TEXT("how long or how far"),
         RULE_TEXT("a length of time or a distance"),
         RULE_TEXT("For says how long something lasts or how far it goes."),
         "for two hours, for a year, for two miles"},
    Rule{"time-since", Topic::Time, RULE_TEXT("since a point in the past"),
         RULE_TEXT("the point in the past when it began"),
         RULE_TEXT("Since gives the point in the past from which something has gone on until now."),
         "since 1996, since Monday"},
    Rule{"time-during", Topic::Time, RULE_TEXT("within a period or an event"),
         RULE_TEXT("something that happens inside a period or an event"),
         RULE_TEXT("During says that something happens within a period or an event."),
         "during the summer, during the film"},
    Rule{"time-deadline", Topic::Time, RULE_TEXT("a deadline"),
         RULE_TEXT("the latest time: not later than"),
         RULE_TEXT("By gives the latest time: not later than then."), "by Friday, by 8 o'clock"},
    Rule{"time-until", Topic::Time, RULE_TEXT("up to a time"),
         RULE_TEXT("the time when something stops"),
         RULE_TEXT("Until says that something goes on up to a time and then stops."),
         "until midnight, until I finish"},
    Rule{"time-span", Topic::Time, RULE_TEXT("the start and end of a span"),
         RULE_TEXT("where a span of time begins or ends"),
         RULE_TEXT("From gives the start of a span of time, to or until its end."),
         "from May to June, from 9 until 5"},
    Rule{"time-order", Topic::Time, RULE_TEXT("earlier or later"),
         RULE_TEXT("earlier or later than something else"),
         RULE_TEXT("Before and after place one event earlier or later than another."),
         "before lunch, after the film"},
    Rule{"time-within", Topic::Time, RULE_TEXT("before a length of time is over"),
         RULE_TEXT("a length of time from now, or not longer than it"),
         RULE_TEXT("In and within say when a length of time from now is over, or that something "
                   "takes no longer."),
         "in ten minutes, within a week"},
    // Place
    Rule{"place-point", Topic::Place, RULE_TEXT("a point or a place where something happens"),
         RULE_TEXT("a point, or a place seen as a point"),
         RULE_TEXT("At stands before a point, an address, or a place where people do something, "
                   "such as a station, a school or a party."),
         "at the station, at the door, at school"},
    Rule{"place-surface", Topic::Place, RULE_TEXT("on a surface or a line"),
         RULE_TEXT("touching a surface or along a line"),
         RULE_TEXT("On says that something touches a surface, lies along a line such as a road, "
                   "a river or a page, or is aboard a bus, a train, a plane or a ship."),
         "on the table, on the wall, on page 4, on the bus"},
    Rule{"place-inside", Topic::Place, RULE_TEXT("inside an area or a container"),
         RULE_TEXT("inside an area, a building or a container"),
         RULE_TEXT("In says that something is inside an area, a building, a container, a picture "
                   "or a group such as a team or the army."),
         "in the box, in London, in the kitchen"},
    Rule{"place-level", Topic::Place, RULE_TEXT("higher or lower"),
         RULE_TEXT("higher or lower than something"),
         RULE_TEXT("Above, over, below and under say that something is higher or lower than "
                   "something else."),
         "above the door, under the table, below zero"},
    Rule{"place-near", Topic::Place, RULE_TEXT("beside, near, in front or behind"),
         RULE_TEXT("close to something, or on one of its sides"),
         RULE_TEXT("Near, by, next to, beside, opposite, around, behind and in front of place "
                   "something close to something else."),
         "near the sea, next to me, behind the door"},
    Rule{"place-among", Topic::Place, RULE_TEXT("between or among"),
         RULE_TEXT("in the middle of two things, or of many"),
         RULE_TEXT("Between places something in the middle of two things, among in the middle of "
                   "many; both also say with whom something is shared."),
         "between two chairs, among the trees"},
    Rule{"place-enclosed", Topic::Place, RULE_TEXT("inside or outside a limit"),
         RULE_TEXT("on one side of a wall or a limit"),
         RULE_TEXT("Inside, outside, within and beyond say on which side of a wall or a limit "
                   "something is."),
         "inside the house, outside the city, beyond the hills"},
    // Movement
    Rule{"move-to", Topic::Movement, RULE_TEXT("where to"),
         RULE_TEXT("the place a movement ends at, or its direction"),
         RULE_TEXT("To gives the place a movement ends at; towards gives only its direction."),
         "go to school, walk towards the sea"},
    Rule{"move-from", Topic::Movement, RULE_TEXT("where from"),
         RULE_TEXT("the place a movement starts, or the source of something"),
         RULE_TEXT("From gives the place a movement starts from, or where something comes from."),
         "come from Spain, leave from platform 4, a letter from my bank"},
    Rule{"move-in-out", Topic::Movement, RULE_TEXT("going in, out, on or off"),
         RULE_TEXT("entering or leaving a space or a surface"),
         RULE_TEXT("Into and onto say that a movement enters a space or a surface; out of and off "
                   "that it leaves one."),
         "jump into the water, get off the bus"},
    Rule{"move-path", Topic::Movement, RULE_TEXT("the way something goes"),
         RULE_TEXT("the path a movement takes"),
         RULE_TEXT("Across, through, along, past, over, around, up and down describe the path a "
                   "movement takes."),
         "across the road, through the tunnel, down the hill"},
    // Dependent
    Rule{"dep-verb", Topic::Dependent, RULE_TEXT("verb and preposition"),
         RULE_TEXT("the verb before it needs a particular preposition"),
         RULE_TEXT("The verb decides the preposition: learn the pair."),
         "depend on, listen to, wait for"},
    Rule{"dep-adjective", Topic::Dependent, RULE_TEXT("adjective and preposition"),
         RULE_TEXT("the adjective before it needs a particular preposition"),
         RULE_TEXT("The adjective decides the preposition: learn the pair."),
         "interested in, good at, afraid of"},
    Rule{"dep-noun", Topic::Dependent, RULE_TEXT("noun and preposition"),
         RULE_TEXT("the noun before it needs a particular preposition"),
         RULE_TEXT("The noun decides the preposition: learn the pair."),
         "reason for, interest in, increase in"},
    Rule{"dep-phrasal", Topic::Dependent, RULE_TEXT("phrasal verbs"),
         RULE_TEXT("a verb whose meaning changes with the small word after it"),
         RULE_TEXT("A phrasal verb has its own meaning with its particle: learn the pair."),
         "look after, give up, get on with"},
    // Fixed phrases
    Rule{"phrase-means", Topic::Phrase, RULE_TEXT("means of transport and communication"),
         RULE_TEXT("how someone travels or sends something"),
         RULE_TEXT("By stands before a means of transport or communication without an article; "
                   "on foot is the exception."),
         "by bus, by email, on foot"},
    Rule{"phrase-fixed", Topic::Phrase, RULE_TEXT("fixed expressions"),
         RULE_TEXT("a fixed expression, learned whole"),
         RULE_TEXT("The preposition belongs to a fixed expression: learn it as a whole."),
         "at least, in time, on purpose, by heart"},
    // Other
    Rule{"other-agent", Topic::Other, RULE_TEXT("who does it"),
         RULE_TEXT("who or what does the action"),
         RULE_TEXT("By names who or what does the action, after a passive verb or a work."),
         "written by Orwell, a film by Chaplin"},
    Rule{"other-with", Topic::Other, RULE_TEXT("tool, company or feature"),
         RULE_TEXT("what is used, what someone has or wears, or who is along"),
         RULE_TEXT("With names the tool used, a feature someone has, or who is along; in names "
                   "what someone wears."),
         "cut with a knife, a girl with red hair, with a friend, the man in the grey suit"},
    Rule{"other-method", Topic::Other, RULE_TEXT("the way it is done"),
         RULE_TEXT("how something is done"),
         RULE_TEXT("By with a verb in -ing or a method says how something is done."),
         "by working hard, by telepathy"},
    Rule{"other-purpose", Topic::Other, RULE_TEXT("purpose or receiver"),
         RULE_TEXT("who receives it, or its purpose"),
         RULE_TEXT("For names who receives something, or the purpose of something."),
         "a present for you, a knife for bread"},
    Rule{"other-topic", Topic::Other, RULE_TEXT("what it is about"),
         RULE_TEXT("the subject of something"),
         RULE_TEXT("About and on give the subject of a talk, a book or a thought."),
         "a book about birds, a talk on climate"},
    Rule{"other-like", Topic::Other, RULE_TEXT("likeness or role"),
         RULE_TEXT("a likeness, or the role something has"),
         RULE_TEXT("Like compares with something similar; as gives a role or a function."),
         "like a child, work as a teacher"},
    Rule{"other-of", Topic::Other, RULE_TEXT("part, amount or belonging"),
         RULE_TEXT("a part, an amount, or what something belongs to"),
         RULE_TEXT("Of links a part, an amount or a feature to what it belongs to."),
         "the end of the film, a cup of tea"},
    Rule{"other-cause", Topic::Other, RULE_TEXT("reason or cause"),
         RULE_TEXT("the reason something happens"),
         RULE_TEXT("Because of, due to and from give the cause of something."),
         "because of the rain, tired from work"},
    Rule{"other-against", Topic::Other, RULE_TEXT("for or against"),
         RULE_TEXT("pressing on, hitting or opposing something, or supporting it"),
         RULE_TEXT("Against says that something presses on or hits something, or that someone "
                   "opposes it; for that they support it."),
         "lean against the wall, vote against the plan, play against France"},
    Rule{"other-except", Topic::Other, RULE_TEXT("exception or contrast"),
         RULE_TEXT("something left out, or true all the same"),
         RULE_TEXT("Except and apart from leave something out; despite says that something is "
                   "true all the same."),
         "everyone except me, despite the rain"},
    Rule{"other-measure", Topic::Other, RULE_TEXT("amounts and measures"),
         RULE_TEXT("an amount, a rate or a measure"),
         RULE_TEXT("By, at, over, under and per give amounts, speeds, differences and rates."),
         "rise by 5%, over 100 people, paid by the hour"},
};

#undef RULE_TEXT

}  // namespace

std::string_view topicKey(Topic topic)
{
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
    return "other";
}

std::optional<Topic> topicOfKey(std::string_view key)
{
    for (const auto topic : kTopics) {
        if (topicKey(topic) == key) return topic;
    }
    return std::nullopt;
}

std::span<const Rule> builtInRules()
{
    return kRules;
}

const Rule* builtInRule(std::string_view key)
{
    const auto found =
        std::find_if(kRules.begin(), kRules.end(), [key](const Rule& r) { return r.key == key; });
    return found == kRules.end() ? nullptr : &*found;
}

}  // namespace quorvel::bank
