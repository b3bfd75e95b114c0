#pragma once

// How page 1 of a saved puzzle is made up for handing out in class. All off
// by default, and with all off the pages are exactly those of a plain save.
struct WorksheetOptions
{
    // "Linha para o nome": a line for the pupil's name, class and date under
    // the header, above the board.
    bool nameLine = false;
    // "Mostrar as pistas": the list under the board gives each word's clue,
    // numbered, instead of the word; a word without a clue is given itself.
    // It applies only to a theme that has clues.
    bool clues = false;
    // "Letras grandes": a board of up to 15 x 15 is drawn with cells as large
    // as the page allows; a bigger board keeps the page's own cells.
    bool large = false;

    bool operator==(const WorksheetOptions &) const = default;
};
