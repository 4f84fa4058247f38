// The decans and cusps of the Sun signs with their documents, the Major Arcana, the
// keywords of the ruler numbers and the letter values of the name numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmorix::tables {

// Slots 1..48, four per sign: decans I, II, III, then the cusp with the next sign.
extern const std::array<std::string_view, 49> DecanName;
// Document names as they stand on disk (spellings included).
extern const std::array<std::string_view, 49> DecanFile;

// Cards 0 "The Fool" .. 21 "The Universe".
inline constexpr std::array<std::string_view, 22> ArcanaName = {"The Fool",
                                                                "The Magus",
                                                                "The Priestess",
                                                                "The Empress",
                                                                "The Emperor",
                                                                "The Hierophant",
                                                                "The Lovers",
                                                                "The Chariot",
                                                                "Adjustment",
                                                                "The Hermit",
                                                                "The Wheel of Fortune",
                                                                "Lust",
                                                                "The Hanged Man",
                                                                "Death",
                                                                "Art",
                                                                "The Devil",
                                                                "The Tower",
                                                                "The Star",
                                                                "The Moon",
                                                                "The Sun",
                                                                "The Aeon",
                                                                "The Universe"};
std::string_view ArcanaMeaning(int card);

// By ruler number 0..9.
inline constexpr std::array<std::string_view, 10> NumberKeywords = {
    "Ambition, Inspiration",
    "Unity, Creation, Independence",
    "Duality, Emergence, Co-operation",
    "Power, Self-expression, Generative force",
    "Solidity, Order, Dullness",
    "Sensuality, Pleasure",
    "Perfection, Harmony, Balance",
    "Mysticism, Understanding, Magic",
    "Material satisfaction, Justice",
    "Spiritual & Mental Achievement",
};

// By letter 1 "A" .. 26 "Z"; no letter is worth 9.
inline constexpr std::array<std::uint8_t, 27> LetterValue = {
    0, 1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4, 5, 7, 8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7};

}  // namespace velmorix::tables
