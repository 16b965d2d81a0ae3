#pragma once
// The start-up parameters of the planner (command-line switches and the plan
// named on the command line), held by the plan document. Filled at start-up.

struct TParametryUruchomieniowe {
};
