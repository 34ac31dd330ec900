// Owned text copies of the browser's records and settings: allocated with
// new[], freed by their owner with delete[].
#pragma once

char* CopyText(const char* text);
