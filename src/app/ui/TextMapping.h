/*
 * Gives names to fixed Chinese texts: labels for scores, pets and goals, and short notices such as
 * the prompt to choose a target.
 */
#pragma once

/// The keyed messages.
namespace quillomo::TextMapping {

inline constexpr const char* ERR_CHECK_TABLE = "请检查表格";
inline constexpr const char* SECTION = "关卡";
inline constexpr const char* MAX_SCORE = "最高分";
inline constexpr const char* PET_AMOUNT = "宠物数量";
inline constexpr const char* PET_LEVEL = "宠物等级";
inline constexpr const char* KILL_POP = "消除泡泡";
inline constexpr const char* STAR = "星星";
inline constexpr const char* SELECT_TARGET = "请选择目标";
inline constexpr const char* NO_FLOAT_BUBBLE = "没有悬空的泡泡";

} // namespace quillomo::TextMapping
