# Splits what flatc generates in three, because the whole takes seconds to compile in every file that includes it:
#   SaveRecords_generated.h          the accessors and builders, which the logic uses
#   SaveRecordObjects_generated.h    the plain structs, for code that keeps records in memory
#   SaveRecordObjects_generated.cpp  the copying, packing and unpacking of those

BEGIN {
    records = out "/SaveRecords_generated.h"
    objects = out "/SaveRecordObjects_generated.h"
    bodies = out "/SaveRecordObjects_generated.cpp"
    print "#pragma once\n#include \"SaveRecords_generated.h\"" > objects
    print "#include \"SaveRecordObjects_generated.h\"" > bodies
}

/^struct .* : public flatbuffers::NativeTable/ { in_struct = 1 }
in_struct { print > objects; in_struct = $0 != "};"; next }

/^inline [^(]*(T::|::UnPack\()/ { in_bodies = 1 }
in_bodies && !/^#endif/ { sub(/^inline /, ""); print > bodies; next }

{ print > records }
