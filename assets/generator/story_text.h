/*
 * Holds the Russian words of the story screen: a heading, four paragraphs and a closing line, all
 * as constexpr string_views. DrawStoryScreen draws them in that order, on a background of its own.
 */
#pragma once
// The words of the read screen's story, drawn into Read.jpg.
#include <array>
#include <string_view>

namespace zel_assets {

inline constexpr std::string_view kStoryHeading = "ПРЕДЫСТОРИЯ";

// The 4 in the type must cover every initialiser. A larger count than there are strings adds empty
// views, and a smaller one does not compile.
inline constexpr std::array<std::string_view, 4> kStoryParagraphs = {
    "2317 год. Далёкая колония Зелория добывает голубые кристаллы, без которых не летает ни "
    "один звёздный корабль Союза.",
    "Из туманности Блиц вышла армада чужих: тарелки, дротики, охотники, живые корабли-гады и "
    "бронированные жуки, которых не берёт ни один лазер. Ведут армаду багровые флагманы.",
    "Флот Союза далеко. Между армадой и Зелорией остался один истребитель — твой.",
    "Удержи девять рубежей. Подбирай капсулы здоровья и зарядов, береги щит. Гадов и флагманов "
    "штаб велел брать целыми — за каждый сбитый снимают очки.",
};

inline constexpr std::string_view kStoryFarewell = "Удачи, пилот!";

}  // namespace zel_assets
