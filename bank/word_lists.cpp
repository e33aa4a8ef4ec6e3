// The word lists that fill the placeholders {0} to {66}, in stored order.
#include "bank/word_lists.h"

#include <array>

namespace quorvel::bank {
namespace {

// The count is part of the type. One initialiser too many does not compile, but one too few leaves
// an empty string at the end, which drawWords would pick like a word. Each entry is equally
// likely, here 1 in 12.
constexpr std::array<std::string_view, 12> kList0{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};
// drawWords picks by position, so reordering entries keeps the odds but changes which word a fixed
// seed yields.
constexpr std::array<std::string_view, 4> kList1{
    "spring",
    "summer",
    "fall",
    "winter",
};
constexpr std::array<std::string_view, 7> kList2{
    "1962", "1975", "1980", "1985", "1992", "1996", "2000",
};
constexpr std::array<std::string_view, 3> kList3{
    "morning",
    "afternoon",
    "evening",
};
constexpr std::array<std::string_view, 3> kList4{
    "19th century",
    "20th century",
    "last century",
};
// Singular "1 hour" sits beside plural "2 hours", so the words around this tag must suit both.
constexpr std::array<std::string_view, 5> kList5{
    "1 hour", "2 hours", "half an hour", "15 minutes", "30 minutes",
};
constexpr std::array<std::string_view, 6> kList6{
    "a year", "a month", "2 months", "6 months", "2 weeks", "3 weeks",
};
constexpr std::array<std::string_view, 6> kList7{
    "7 o'clock", "7:30", "8:00", "8:30", "9 o'clock", "10 o'clock",
};
constexpr std::array<std::string_view, 6> kList8{
    "noon", "midnight", "night", "sunrise", "sunset", "dawn",
};
constexpr std::array<std::string_view, 4> kList9{
    "breakfast",
    "lunch",
    "dinner",
    "supper",
};
constexpr std::array<std::string_view, 5> kList10{
    "10", "12", "14", "15", "16",
};
constexpr std::array<std::string_view, 7> kList11{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
};
// The plurals of list 11 in the same order, but each list has its own draw: a template naming both
// can get "Monday" and "Fridays".
constexpr std::array<std::string_view, 7> kList12{
    "Mondays", "Tuesdays", "Wednesdays", "Thursdays", "Fridays", "Saturdays", "Sundays",
};
constexpr std::array<std::string_view, 4> kList13{
    "week",
    "month",
    "year",
    "semester",
};
// Three entries, "2 weeks", "2 months" and "a year", are in list 6 as well, so a template naming
// both lists can repeat one.
constexpr std::array<std::string_view, 5> kList14{
    "2 weeks", "2 months", "half a year", "a year", "several days",
};
constexpr std::array<std::string_view, 5> kList15{
    "January 1st", "April 2nd", "May 10th", "June 21st", "July 18th",
};
// The article belongs to the entry, because "work" and "school" take none and "the cinema" does.
// An article in the template before this tag would double it.
constexpr std::array<std::string_view, 6> kList16{
    "work", "school", "the cinema", "a concert", "a party", "the library",
};
constexpr std::array<std::string_view, 4> kList17{
    "my bed",
    "the table",
    "the chair",
    "my desk",
};
constexpr std::array<std::string_view, 3> kList18{
    "book",
    "newspaper",
    "magazine",
};
constexpr std::array<std::string_view, 5> kList19{
    "shop", "supermarket", "bookstore", "grocery store", "bakery",
};
// Tenses are mixed, "go to work" beside "went to bed" and "will go shopping", so the sentence must
// accept each of them.
constexpr std::array<std::string_view, 5> kList20{
    "go to work", "went to bed", "woke up", "will go shopping", "will meet her",
};
// The verbs are third person singular and two entries say "his", so the subject has to fit both.
constexpr std::array<std::string_view, 5> kList21{
    "works", "does laundry", "sleeps late", "washes his car", "visits his parents",
};
constexpr std::array<std::string_view, 7> kList22{
    "New York", "Montreal", "Toronto", "Chicago", "Tokio", "London", "Paris",
};
constexpr std::array<std::string_view, 4> kList23{
    "my room",
    "the lunchroom",
    "the kitchen",
    "the living room",
};
constexpr std::array<std::string_view, 4> kList24{
    "the car",
    "a taxi",
    "a bar",
    "a restaurant",
};
// The shortest list: the pick is 0 or 1, each with a chance of 1/2.
constexpr std::array<std::string_view, 2> kList25{
    "left",
    "right",
};
constexpr std::array<std::string_view, 5> kList26{
    "first", "second", "third", "fourth", "fifth",
};
constexpr std::array<std::string_view, 4> kList27{
    "bus",
    "train",
    "plane",
    "subway",
};
// One plural entry, "the keys", among singular ones: a verb that agrees with this tag must work
// for both.
constexpr std::array<std::string_view, 3> kList28{
    "the keys",
    "my phone",
    "my umbrella",
};
// The same device is in twice, as "TV" and "television", so it comes up in 2 of 3 draws on
// average.
constexpr std::array<std::string_view, 3> kList29{
    "radio",
    "TV",
    "television",
};
constexpr std::array<std::string_view, 4> kList30{
    "my bank",
    "my lawyer",
    "a friend",
    "my boss",
};
constexpr std::array<std::string_view, 5> kList31{
    "vegetables", "carrots", "peas", "beans", "patatoes",
};
constexpr std::array<std::string_view, 4> kList32{
    "man",
    "woman",
    "girl",
    "boy",
};
// List 32 in the plural, entry for entry. The lists draw apart, so "man" and "girls" can meet in
// one sentence.
constexpr std::array<std::string_view, 4> kList33{
    "men",
    "women",
    "girls",
    "boys",
};
constexpr std::array<std::string_view, 5> kList34{
    "deer", "hare", "rabbit", "reindeer", "boar",
};
constexpr std::array<std::string_view, 4> kList35{
    "Luxembourg",
    "France",
    "Belgium",
    "Germany",
};
constexpr std::array<std::string_view, 5> kList36{
    "red", "yellow", "purple", "pink", "blue",
};
// A template that repeats this tag gets one name in both places, so two different people need two
// lists, such as this one and list 38, with 10 by 10 = 100 pairs.
constexpr std::array<std::string_view, 10> kList37{
    "Roger", "Richard", "Nick", "David", "Paul", "Peter", "Steven", "Mark", "John", "George",
};
constexpr std::array<std::string_view, 10> kList38{
    "Mary", "Elisabeth", "Melissa", "Joan", "Catherine",
    "Jane", "Jessica",   "Maria",   "Judy", "Angelina",
};
constexpr std::array<std::string_view, 4> kList39{
    "boss",
    "doctor",
    "teacher",
    "neighbor",
};
constexpr std::array<std::string_view, 4> kList40{
    "corner",
    "bus stop",
    "train station",
    "roadside",
};
constexpr std::array<std::string_view, 3> kList41{
    "an iron rod",
    "a long knife",
    "a beer bottle",
};
constexpr std::array<std::string_view, 4> kList42{
    "the history of ancient Egypt",
    "nuclear physics",
    "modern music",
    "computational biology",
};
// "eagle" starts with a vowel sound and "bird" does not, so neither "a" nor "an" before the tag
// suits the whole list.
constexpr std::array<std::string_view, 5> kList43{
    "bird", "eagle", "raven", "plane", "hot air balloon",
};
constexpr std::array<std::string_view, 4> kList44{
    "cups",
    "glasses",
    "bowls",
    "plates",
};
constexpr std::array<std::string_view, 4> kList45{
    "tree",
    "drape",
    "door",
    "window",
};
constexpr std::array<std::string_view, 5> kList46{
    "car", "TV", "smartphone", "laptop", "bicycle",
};
constexpr std::array<std::string_view, 4> kList47{
    "mid-term exam",
    "the end-of-year report",
    "our assignment",
    "your article in the Times",
};
constexpr std::array<std::string_view, 4> kList48{
    "Twitter",
    "Facebook",
    "YouTube",
    "the Internet",
};
constexpr std::array<std::string_view, 4> kList49{
    "balcony",
    "stairs",
    "sidewalk",
    "shore",
};
constexpr std::array<std::string_view, 5> kList50{
    "a wedding", "the bank", "the beach", "the post office", "the ticket counter",
};
constexpr std::array<std::string_view, 5> kList51{
    "fruit", "coconut", "banana", "pineapple", "kiwi",
};
constexpr std::array<std::string_view, 5> kList52{
    "oranges", "apples", "pears", "kiwis", "pineapples",
};
constexpr std::array<std::string_view, 4> kList53{
    "Christmas",
    "Thanksgiving",
    "Chinese New Year",
    "Easter",
};
// As in list 43, the first sounds are mixed: "uncle" and "aunt" would need "an", "son" would need
// "a".
constexpr std::array<std::string_view, 6> kList54{
    "son", "daughter", "father", "mother", "uncle", "aunt",
};
constexpr std::array<std::string_view, 5> kList55{
    "Bay Street", "Baker Street", "4th Avenue", "Hamilton Avenue", "Main Street",
};
constexpr std::array<std::string_view, 5> kList56{
    "chauffeur", "cab driver", "barkeeper", "waiter", "house painter",
};
constexpr std::array<std::string_view, 4> kList57{
    "engineering",
    "computer science",
    "mechanics",
    "electronics",
};
constexpr std::array<std::string_view, 5> kList58{
    "football", "basketball", "handball", "tennis", "rugby",
};
constexpr std::array<std::string_view, 4> kList59{
    "scientist",
    "engineer",
    "computer scientist",
    "biologist",
};
constexpr std::array<std::string_view, 4> kList60{
    "trousers",
    "shirts",
    "skirts",
    "bathing suits",
};
constexpr std::array<std::string_view, 4> kList61{
    "English",
    "Spanish",
    "French",
    "Chinese",
};
constexpr std::array<std::string_view, 4> kList62{
    "book",
    "money",
    "report",
    "hand tools",
};
constexpr std::array<std::string_view, 4> kList63{
    "sister",
    "brother",
    "boyfriend",
    "girlfriend",
};
constexpr std::array<std::string_view, 4> kList64{
    "computers",
    "laptops",
    "cars",
    "music albums",
};
// The plurals of list 19 in the same order; a change to one list needs its match in the other to
// keep them paired.
constexpr std::array<std::string_view, 5> kList65{
    "shops", "supermarkets", "bookstores", "grocery stores", "bakeries",
};
// "New York" and "London" are in list 22 too, so a template naming both lists can get one city
// twice.
constexpr std::array<std::string_view, 4> kList66{
    "North Carolina",
    "New York",
    "Manchester",
    "London",
};

// A tag's number is a position here: "{19}" means kList19. Inserting or moving a list would shift
// what existing tags mean, so a new one goes at the end, with the count raised to 68. Until then
// tagAt takes "{67}" for plain text.
constexpr std::array<WordList, 67> kWordLists{
    kList0,  kList1,  kList2,  kList3,  kList4,  kList5,  kList6,  kList7,  kList8,  kList9,
    kList10, kList11, kList12, kList13, kList14, kList15, kList16, kList17, kList18, kList19,
    kList20, kList21, kList22, kList23, kList24, kList25, kList26, kList27, kList28, kList29,
    kList30, kList31, kList32, kList33, kList34, kList35, kList36, kList37, kList38, kList39,
    kList40, kList41, kList42, kList43, kList44, kList45, kList46, kList47, kList48, kList49,
    kList50, kList51, kList52, kList53, kList54, kList55, kList56, kList57, kList58, kList59,
    kList60, kList61, kList62, kList63, kList64, kList65, kList66,
};

}  // namespace

// The arrays have static storage, so the returned span stays valid for the whole run.
std::span<const WordList> wordLists()
{
    return kWordLists;
}

}  // namespace quorvel::bank
