// The zodiac's fixed vocabulary: the signs with their elements, modalities, rulers, stones,
// herbs and colours; the lists chosen by the birth number; the month lengths. Sign-indexed
// tables have slots 0..12 (slot 0 unused), number-indexed ones slots 0..9 (slot 0 unused).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmorix::tables {

// Sign 1 Aries .. 12 Pisces; element 1 Fire, 2 Earth, 3 Air, 4 Water; modality
// 1 Cardinal, 2 Fixed, 3 Mutable.
inline constexpr std::array<std::string_view, 13> SignName = {
    "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Element names by element number; level_texts.cpp checks its element rows against these spellings
// at compile time, so changing one stops that build until the table matches.
inline constexpr std::array<std::string_view, 5> ElementName = {"", "Fire", "Earth", "Air",
                                                                "Water"};
// Modality names by modality number; level_texts.cpp compares its modality rows with these at
// compile time in the same way.
inline constexpr std::array<std::string_view, 4> ModalityName = {"", "Cardinal", "Fixed",
                                                                 "Mutable"};

// Elements repeat Fire, Earth, Air, Water from Aries: element = (sign - 1) % 4 + 1, so Leo (5) is
// 1 Fire and Scorpio (8) is 4 Water.
inline constexpr std::array<std::int16_t, 13> SignElement = {0, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
// Modalities repeat Cardinal, Fixed, Mutable: modality = (sign - 1) % 3 + 1, so Leo (5) is 2 Fixed
// and Capricorn (10) is 1 Cardinal.
inline constexpr std::array<std::int16_t, 13> SignModality = {0, 1, 2, 3, 1, 2, 3,
                                                              1, 2, 3, 1, 2, 3};

// The same elements as names, equal slot for slot to ElementName[SignElement[sign]]; no
// static_assert here ties the two, so edits must keep them in step.
inline constexpr std::array<std::string_view, 13> SignElementName = {
    "",    "Fire",  "Earth", "Air",   "Water", "Fire", "Earth",
    "Air", "Water", "Fire",  "Earth", "Air",   "Water"};
// Modality names per sign, equal in each slot to ModalityName[SignModality[sign]], and like
// SignElementName kept in step by hand.
inline constexpr std::array<std::string_view, 13> SignModalityName = {
    "",         "Cardinal", "Fixed",   "Mutable",  "Cardinal", "Fixed",  "Mutable",
    "Cardinal", "Fixed",    "Mutable", "Cardinal", "Fixed",    "Mutable"};

// Ruler names must match kRulerByNumber in sign_tables.cpp letter for letter ("The Sun", "The
// Moon"), because a static_assert there compares them through SignRulerNumber. Mercury rules two
// signs, and so does Venus.
inline constexpr std::array<std::string_view, 13> SignRuler = {
    "",      "Mars",  "Venus",   "Mercury", "The Moon", "The Sun", "Mercury",
    "Venus", "Pluto", "Jupiter", "Saturn",  "Uranus",   "Neptune"};

// The number of each sign's ruler: 1 The Sun, 2 The Moon, 3 Jupiter, 4 Uranus,
// 5 Mercury, 6 Venus, 7 Neptune, 8 Saturn, 9 Mars, 0 Pluto.
inline constexpr std::array<std::uint8_t, 13> SignRulerNumber = {0, 9, 6, 5, 2, 1, 5,
                                                                 6, 0, 3, 8, 4, 7};

// Stone text per sign, with slot 0 blank like every sign-indexed table here; several slots hold
// two stones in one string.
inline constexpr std::array<std::string_view, 13> SignStone = {
    "",
    "Ruby",
    "Sapphire",
    "Aquamarine",
    "Moonstone / Pearls",
    "Topaz",
    "Green or white Jade",
    "Opal",
    "Bloodstone",
    "Turquoise",
    "Diamond (and Onyx)",
    "Mixed Azurite / Malachite",
    "Emerald / Amethyst",
};

// Herbs of each sign as one string: names separated by commas, and in every sign but Aries the
// last one joined by "and".
inline constexpr std::array<std::string_view, 13> SignHerbs = {
    "",
    "Rosemary, Sweet Marjoram, Garlic, Horseradish, Cowslip",
    "Garden Mint, Thyme, Coltsfoot and Lovage",
    "Parsley, Lavender, Dill, Caraway and Mulberry",
    "Agrimony, Balm and Daisies",
    "Bay Tree, Borage, Chamomile, Saffron and Rue",
    "Fennel, Savory, Southernwood and Valerian",
    "Dandelion, Yarrow and Violet",
    "Basil, Tarragon and Barberry",
    "Sage and Chervil",
    "Comfrey, Red Beets, Sorrel and Solomon's Seal",
    "Elderberry, Mullien and Barley",
    "Bilberries, Meadowsweet, Rose Hips and Lungwort",
};

// Colours of each sign as one string indexed by sign 1..12; the Sagittarius entry carries its own
// "Autumn colours:" label ahead of the list.
inline constexpr std::array<std::string_view, 13> SignColours = {
    "",
    "Ruby/crimson red, pure blue, white",
    "Rose-pink, blue, brown, deep-green",
    "Pearl-gray, light green, silver",
    "Light green, pale yellow, silver, violet, lavendar",
    "Sunny-yellow, orange, occasionally purple",
    "Pearl-gray, silver, forest green, white",
    "Rose-pink, pastels of all colours, light blue",
    "Black, blood-red, burgundy, wine, maroon",
    "Autumn colours: yellow, bright orange, rust, turquoise, somtimes purple",
    "Indigo, navy-blue, brown, dark green",
    "Electric-blue, cobolt blue, silver-gray, ocean-green",
    "Emerald-green, light yellow, pink, white",
};

// By birth number 1..9.
inline constexpr std::array<std::string_view, 10> NumberHealthHerbs = {
    "",
    "Saffron, Camomile, Eye Bright, St John's Wort, Cloves, Nutmeg, Sorrel, Borage, Gentian Root, "
    "Bay Leaves, Thyme, Musk Vervain, Myrrh",
    "Chicory, Endive, Rapeseed, Colwort, Moonwort, Linseed, Water Plantain, Ash of Willow",
    "Borage, Dandelion, Ewerwort, Lungwort, Sage, Mint, Saffron, Nutmeg, Cloves, Sweet Marjoram, "
    "St John's Wort",
    "Sage, Pilwort, Wintergreen, Medlars, Iceland-Moss, Solomon's Seal",
    "Sweet Marjoram, Champignons, Caraway Seeds, Thyme",
    "Mint, Marrows, Motherwart, Pomegranates, Juice of Maidenhair",
    "Chicory, Colewort, Linseed, Ceps, Sorrel",
    "Wintergreen, Angelica, Sage, Plantain, Pileworth, Ragewort, Shepherd's Purse, Solomon's "
    "Seal, Vervain, Elder Flowers, Gravel Root, Mandrake Root",
    "Mustard Seed, Wormwood, Betony, Danewort, Juice of Nettles",
};

// Foods by birth number 1..9, like NumberHealthHerbs above, with slot 0 blank; entry 4 names a
// single food, so a string may hold one item or many.
inline constexpr std::array<std::string_view, 10> NumberFoods = {
    "",
    "Raisins, Barley Bread, Oranges, Lemons, Dates",
    "Lettuce, Cabbages, Turnips, Cucumber, Melon",
    "Beets, Bilberries, Asparagus, Cherries, Barberries, Strawberries, Apples, Mulberries, "
    "Peaches, Olives, Rhubarb, Goosberries, Pomegranates, Endive, Pineapples, Grapes, Almonds, "
    "Figs, Hazelnuts, Wheat, Wheat products",
    "Spinach",
    "Carrots, Parsnips, Sea Kale, Oatmeal, Oatmeal breads, Parsley, Nuts, especially Hazelnuts & "
    "Walnuts",
    "Beans, Parsnips, Spinach, Melons, Apples, Apricots, Figs, Walnuts, Almonds",
    "Lettuce, Cabbage, Endive, Cucumbers, Mushrooms, Apples, Cranberries, fruit juices",
    "Spinach, Carrots, Wild Carrots, Broccoli, Celery",
    "Onions, Garlic, Rhubarb, Horse Radish, Tomatoes",
};

// Months to take care in, by birth number 1..9, as comma-separated month names that are not always
// in calendar order (entry 3 puts December before February).
inline constexpr std::array<std::string_view, 10> NumberCautionMonths = {
    "",
    "October, November, December",
    "January, February, July",
    "December, February, June, September",
    "January, February, July, August, September",
    "June, September, December",
    "May, October, November",
    "January, February, July, August",
    "January, February, July, December",
    "February, April, May, October, November",
};

// The longest day of each month (February 29 in every year); slot 0, the blank entry of
// the month list, is 0 so that every day is too large for it.
inline constexpr std::array<std::uint8_t, 13> MonthLength = {0,  31, 29, 31, 30, 31, 30,
                                                             31, 31, 30, 31, 30, 31};

// The description of a sign's ruling planet; signs with one ruler share one text.
std::string_view SignRulerText(int sign);

}  // namespace velmorix::tables
