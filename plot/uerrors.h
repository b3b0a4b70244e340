#pragma once

// The exceptions of the plotting kit and of the arithmetic beneath the chart; each carries
// only its message.

#include <stdexcept>
#include <string>

// An index outside the elements that are there.
class EOutofRange : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A drawer that should have been passed was missing.
class ENilPassed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// State that the kit's own operations can never produce.
class EImpossibleCondition : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An index outside a list: "List index out of bounds (-1)".
class EListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    explicit EListError(int Index)
        : std::runtime_error("List index out of bounds (" + std::to_string(Index) + ")") {}
};

// A floating-point division by zero: "Floating point division by zero".
class EZeroDivide : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A floating-point operation without a result, such as rounding a NaN:
// "Invalid floating point operation".
class EInvalidOp : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
