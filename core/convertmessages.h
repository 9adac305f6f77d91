#pragma once

// Texts of the command-line conversion, written to standard error.
namespace convertmsg {

inline constexpr char Usage[] = "usage: cashbook --convert-to csv FILE.csv [--outdir DIR]";
inline constexpr char UnknownFormat[] = "cashbook: unknown target format '%1' (known: csv)";
inline constexpr char NoFile[] = "cashbook: file not found: %1";
inline constexpr char NoOutDir[] = "cashbook: cannot create the output folder %1";
inline constexpr char LoadFailed[] = "cashbook: %1 could not be loaded; nothing was written";
inline constexpr char RecalcFailed[] = "cashbook: %1 could not be recalculated; nothing was written";
inline constexpr char SaveFailed[] = "cashbook: %1 could not be written";
inline constexpr char Written[] = "cashbook: written %1";

} // namespace convertmsg
