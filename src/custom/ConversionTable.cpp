#include "custom/ConversionTable.h"

#include "catalogue/Catalogue.h"

double CConversionTable::GetFactor(std::string source, std::string target) const {
    return catalogue::LookupFactor(source, target);
}
