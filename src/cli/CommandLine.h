#pragma once

#include "output/WorksheetOptions.h"
#include "session/PuzzleParameters.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The arguments of lumarro-gerar, checked against the ranges of the puzzle
// parameters, as the window's controls are. Parsing only reads the arguments: files, folders and the
// theme's own bounds (longest word, number of words) are checked when the
// run starts.
class CommandLine
{
public:
    enum class Action { Run, Help, Version };

    struct Options
    {
        Action action = Action::Run;
        int themeIndex = 0;          // built-in theme, 0..16; ignored with importFile
        QString importFile;          // a word file to import instead of a built-in theme
        QString name;                // the imported theme's key, raised as the file's lines; empty: from the file name
        // The puzzle's parameters, in their ranges (PuzzleParameters).
        int columns = PuzzleParameters{}.columns;
        int rows = PuzzleParameters{}.rows;
        int minWordSize = PuzzleParameters{}.minWordSize;
        std::optional<int> maxWordSize; // nothing: the theme's longest-word setting
        int words = PuzzleParameters{}.words; // lowered later to the theme's number of words
        DirectionSet directions = PuzzleParameters{}.directions; // never empty
        std::optional<std::uint64_t> seed; // nothing: from the clock
        int count = 1;               // puzzles to make, at least 1
        QString outDir;              // write PDFs here when not empty
        bool json = false;           // print one JSON object per puzzle
        bool booklet = false;        // all the PDFs in one file (needs outDir)
        WorksheetOptions worksheet;  // page 1 of the PDFs: --name-line, --clues, --large
    };

    struct Parsed
    {
        Options options;
        QString error; // empty when the arguments are good; otherwise a Portuguese message
        bool ok() const { return error.isEmpty(); }
    };

    // Reads the arguments after the program name, as GNU's getopt_long does:
    // a value as the next argument or after "=" ("--rows 12", "--rows=12"),
    // a short option's also joined to its letter ("-r12"), long names cut
    // short while unambiguous ("--col"), "--" ending the options. Not
    // reentrant: getopt keeps its state in globals.
    static Parsed parse(const QStringList &arguments);

    // The Portuguese help text printed by --help.
    static QString helpText();

    // A built-in theme named by its item as shown in the window ("Países",
    // "Frutas/Legumes") or by its key ("PAÍSES"), in any case, with or without
    // accents ("paises"), or by its index 0..16; nothing when there is none.
    static std::optional<int> themeIndex(const QString &nameOrIndex);
};
