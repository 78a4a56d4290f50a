#pragma once
// What binds the engine to one volume: its menu, its topics in menu order
// and the few looks in which the volumes differ.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/menu.hpp"

namespace kesp {

using TopicProcedure = void (*)();

// How a volume's end prompt leaves the screen.
enum class EndPromptEnding {
    reverse_kept,     // the last reversed piece leaves reverse video in force
    normal,           // it ends in normal video
    normal_and_wait,  // it ends in normal video and waits for the reader's line
};

// The page helpers' per-volume values.
struct PageLook {
    std::uint8_t bar_char;          // the top bar's shade: 178 dark or 177 medium
    std::string_view end_label;     // the last reversed piece of the end prompt
    EndPromptEnding end_prompt_ends;
    bool clear_on_leaving;          // whether a topic clears the screen as it returns
};

// The title sequence's per-volume values.
struct TitleLook {
    int maker_pause_ms;       // how long the maker's banner stands
    std::string_view banner;  // the volume's banner, the middle row of three
    int banner_column;        // its column in the box's window
    bool figure_parade;       // whether the parade of figures closes the sequence
};

struct VolumeTable {
    MenuRecord menu;
    std::array<TopicProcedure, max_menu_items> topics;  // item i's topic at [i - 1]
    PageLook page;
    TitleLook title;
};

}  // namespace kesp
