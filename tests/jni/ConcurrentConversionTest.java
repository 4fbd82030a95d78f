import static org.junit.jupiter.api.Assertions.*;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import org.junit.jupiter.api.Test;

/**
 * Threads that convert at once, in a virtual machine of their own, so that they are the first to
 * find every class, constructor and field, and find many of them at the same moment.
 */
class ConcurrentConversionTest {
  private static final int THREADS = 8;

  @Test
  void threadsThatFindTheSameClassesAtOnceEachGetWholeRecords() throws Exception {
    Samples samples = new Samples();
    List<String> names = List.of(FakeLibrary.dataClasses());
    List<Object> objects = new ArrayList<>();
    List<byte[]> records = new ArrayList<>();
    for (String name : names) {
      Object object = samples.of(Class.forName("talvoro.str.diskarray." + name));
      objects.add(object);
      records.add(Records.fromC(object));
    }

    CyclicBarrier start = new CyclicBarrier(THREADS);
    Callable<Void> convertAll =
        () -> {
          start.await();
          for (int i = 0; i < names.size(); i++) {
            String name = names.get(i);
            Records.assertSameContent(
                objects.get(i), FakeLibrary.toObject(name, records.get(i)), name);
            assertArrayEquals(
                Records.towardsC(objects.get(i)), FakeLibrary.toRecord(name, objects.get(i)), name);
          }
          return null;
        };
    ExecutorService pool = Executors.newFixedThreadPool(THREADS);
    try {
      List<Future<Void>> done = new ArrayList<>();
      for (int t = 0; t < THREADS; t++) done.add(pool.submit(convertAll));
      for (Future<Void> thread : done) thread.get();
    } finally {
      pool.shutdownNow();
    }
  }
}
