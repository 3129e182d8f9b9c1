// The kinds of vegetable the catch game drops; a kind's value is also its icon's index.
#pragma once

namespace sizzle {

enum class VegetableType {
    Vegetable1 = 0,
    Vegetable2,
    Vegetable3,
    Vegetable4,
    Vegetable5,
    Vegetable6,
    Vegetable7,
    Vegetable8,
    Vegetable9,
};

}  // namespace sizzle
