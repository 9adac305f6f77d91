/*
 * Fixed texts the command-line conversion writes to standard error, filled through QString::arg in
 * placeholder order.
 */
#pragma once

// Texts of the command-line conversion, written to standard error.
namespace convertmsg {

// Written as it stands, with no placeholders filled.
inline constexpr char Usage[] = "usage: cashbook --convert-to csv|pdf FILE.csv [--outdir DIR] [--paper A4|GB607]";
// %1 is the requested format, %2 the known formats joined with commas.
inline constexpr char UnknownFormat[] = "cashbook: unknown target format '%1' (known: %2)";
// %1 is the paper, %2 the format, %3 the accepted papers or none.
inline constexpr char UnknownPaper[] = "cashbook: unknown paper '%1' for %2 (known: %3)";
inline constexpr char NoFile[] = "cashbook: file not found: %1";
inline constexpr char NoOutDir[] = "cashbook: cannot create the output folder %1";
inline constexpr char LoadFailed[] = "cashbook: %1 could not be loaded; nothing was written";
inline constexpr char RecalcFailed[] = "cashbook: %1 could not be recalculated; nothing was written";
inline constexpr char SaveFailed[] = "cashbook: %1 could not be written";
inline constexpr char Written[] = "cashbook: written %1";

} // namespace convertmsg
