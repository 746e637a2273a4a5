#pragma once

/// Whether the running test has its process to itself, as one must that shows what a process does
/// first: the first opening of the drawing device, the first compile of a program, a heap that no
/// test before it has cut up. Where other tests share the process, as in a run of the whole binary
/// in one, this runs the test again in a new process that runs it alone, fails it here with that
/// run's output if it failed there, and returns false, on which the test returns at once.
bool HasAProcessOfItsOwn();
