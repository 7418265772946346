#pragma once

#include "board/Game.h"

#include <string_view>

// Every word that a screen reader speaks of the game, in the game's Polish:
// one table for every host.
namespace Phrases {

// What a cell shows, by TCellLook; an opened cell with mines around it is
// read as its count.
inline constexpr std::string_view CellLooks[] = {
    "zakryte", "puste", "mina", "wybuchła mina", "błędna flaga", "flaga", "znak zapytania",
};
inline constexpr std::string_view Row = "wiersz";
inline constexpr std::string_view Column = "kolumna";

inline constexpr std::string_view Board = "Plansza";
inline constexpr std::string_view Counter = "Miny";
inline constexpr std::string_view Clock = "Czas";
inline constexpr std::string_view Face = "Buźka";
// The faces, by TFace.
inline constexpr std::string_view Faces[] = {"uśmiech", "zdziwienie", "smutek"};

// "Nowa gra, 10 na 10, miny: 10".
inline constexpr std::string_view NewGame = "Nowa gra";
inline constexpr std::string_view By = "na";
inline constexpr std::string_view Mines = "miny";
inline constexpr std::string_view Lost = "Trafiona mina. Przegrana.";

// What a player can do to a cell, as an assistive tool offers it.
inline constexpr std::string_view OpenAction = "odkryj";
inline constexpr std::string_view MarkAction = "oznacz";
// What a link does, where a platform names its action.
inline constexpr std::string_view FollowLinkAction = "otwórz";

}  // namespace Phrases
