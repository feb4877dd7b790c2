#pragma once

#include <string>

// A short hidden name in folder for a save's new file, ".gridmoor-save-<pid>-<time>-<count>"
// with the numbers in hex, so the rename stays on one file system. Its creator makes it
// exclusively, so a clash only costs another try.
std::string SaveCandidateName(const std::string& folder);

// A save holds this lock on its new file for as long as the file has a hidden name, so
// that no other process takes it for a leftover. Best effort: false where the file
// system has no locks.
bool HoldAsOwnSave(int fd);

// Removes the hidden files that saves killed before their rename left in folder: only
// names of our own pattern, only of processes that no longer run, and only files that
// no process holds with the save lock. Best effort; failures are ignored.
void RemoveLeftoverSaves(const std::string& folder);
