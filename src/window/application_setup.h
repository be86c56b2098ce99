#pragma once
// What the application is given before its main window is created: its title, the
// caption of its own message boxes, and its help file. The program sets it up here, and
// so does everything else that runs the window as the program does (tests, tools,
// probes).
void SetUpApplication();
