#pragma once
// The framework's exception types. Handlers let them escape to the command
// dispatcher, which reports them in a message box and carries on.
#include <stdexcept>
#include <string>

class CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument outside its valid range, such as an array index.
class CInvalidArgException : public CException {
public:
    CInvalidArgException() : CException("Invalid argument") {}
    using CException::CException;
};

// An allocation that could not be satisfied.
class CMemoryException : public CException {
public:
    CMemoryException() : CException("Out of memory") {}
};

// A file that could not be opened, read or written.
class CFileException : public CException {
public:
    using CException::CException;
};

// An archive whose bytes do not make up what is being read.
class CArchiveException : public CException {
public:
    using CException::CException;
};
