// The names of the game's scenes, written once; scenes are loaded and compared by them.
#pragma once

namespace sizzle::scenes {

inline constexpr char SplashScene[] = "SplashScene";
inline constexpr char MainMenu[] = "0_MainMenu";
inline constexpr char LiveScreen[] = "1_LiveScreen";
inline constexpr char BurgerScene[] = "2_BurgerScene";
inline constexpr char PizzaScene[] = "3_PizzaScene";
inline constexpr char TanghuluCandyScene[] = "4_TanghuluCandyScene";
inline constexpr char MalatangScene[] = "5_MalatangScene";
inline constexpr char JuiceScene[] = "6_JuiceScene";
/// The food-ready scene.
inline constexpr char FinalScene[] = "FinalScene";
/// The final live screen, where the dish is eaten.
inline constexpr char FinalLiveScreen[] = "7_LiveScreen";
/// The loading screen every switch after start-up goes through.
inline constexpr char LoadingScene[] = "LoadingScene";

}  // namespace sizzle::scenes
