#include "platform/base/SecureRandom.h"

#include <QRandomGenerator>

namespace parvalo::SecureRandom {

qsizetype index(qsizetype count)
{
    using Product = unsigned __int128;
    const quint64 range = count;
    // The high half of the product is the index. These few low halves would give some indices one more chance.
    const quint64 threshold = -range % range;
    Product product = 0;
    do {
        product = Product(QRandomGenerator::system()->generate64()) * range;
    } while (quint64(product) < threshold);
    return qsizetype(product >> 64);
}

} // namespace parvalo::SecureRandom
