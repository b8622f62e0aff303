/*
 * Gives each command the fixed number that identifies it.
 */
#pragma once

enum class CommandId {
    ExitApp = 299,
    New = 1001,
    Open = 1002,
    Save = 1003,
    SaveAs = 1004,
    Printer = 1008,
    Grid = 1009,
    Label = 1010,
};
