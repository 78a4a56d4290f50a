#pragma once
// The character screen as plain data: 25 rows of 80 cells, each a code page
// 437 character and its attribute, and where the cursor stands.
#include <array>
#include <cstdint>

namespace kesp {

inline constexpr int screen_rows = 25;
inline constexpr int screen_cols = 80;

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

struct Screen {
    std::array<std::array<Cell, screen_cols>, screen_rows> cells{};
    int cursor_x = 1;  // screen column, 1 to 80
    int cursor_y = 1;  // screen row, 1 to 25

    Cell& at(int x, int y) { return cells[y - 1][x - 1]; }
    const Cell& at(int x, int y) const { return cells[y - 1][x - 1]; }
    bool operator==(const Screen&) const = default;
};

}  // namespace kesp
